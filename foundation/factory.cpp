/*
 * Holds the one instantiation of Factory<Template> that the header declares extern.
 */
#include "foundation/factory.h"

#include "foundation/factory_kind.h"

namespace yg {

template class Factory<Template>;

}  // namespace yg
