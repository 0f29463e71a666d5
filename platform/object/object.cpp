#include "platform/object/object.h"

namespace yg {

Object::Object(std::string name) : token_(new detail::LifeToken{this, 1}), name_(std::move(name)) {}

Object::Object(const Object& other) : token_(new detail::LifeToken{this, 1}), name_(other.name_) {}

Object::~Object() {
  Invalidate();
  if (--token_->refs == 0) delete token_;
}

void Object::Invalidate() { token_->target = nullptr; }

}  // namespace yg
