/*
 * Describes the held node, whose shared pointer is read and written through the codec in
 * runmap_codecs.h.
 */
#include "runmap/node_object.h"

#include "platform/reflect.h"
#include "runmap/runmap_codecs.h"

namespace yg {

void NodeObject::Describe(KindBuilder<NodeObject>& k) { k.Field("node", &NodeObject::node); }

}  // namespace yg
