/*
 * Creates the token an object shares with its handles, and clears its target on destruction before
 * dropping the object's own count.
 */
#include "platform/object/object.h"

namespace yg {

Object::Object() : token_(new detail::LifeToken{this, 1, 0}) {}

Object::Object(const Object&) : token_(new detail::LifeToken{this, 1, 0}) {}

const std::string& Object::Name() const {
  static const std::string none;
  return none;
}

Object::~Object() {
  Invalidate();
  if (--token_->refs == 0) delete token_;
}

void Object::Invalidate() { token_->target = nullptr; }

}  // namespace yg
