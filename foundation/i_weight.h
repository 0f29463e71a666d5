#pragma once
// IWeight: the relative chance of an element in a proportional random selection.

namespace yg {

// Implemented by elements that ArrayUtility::RandomProportionalSelection draws among.
class IWeight {
 public:
  virtual ~IWeight() = default;
  // Relative chance of this element; a weight of 0 at the head wins only a draw of exactly 0.
  virtual float Weight() const = 0;

 protected:
  IWeight() = default;
  IWeight(const IWeight&) = default;
  IWeight& operator=(const IWeight&) = default;
};

}  // namespace yg
