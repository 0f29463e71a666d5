#pragma once
// DescribeProperty: an authored field read and written through a getter and a setter of the kind.

#include <utility>

namespace yg {

template <typename K, typename C, typename V>
void DescribeProperty(K& k, const char* name, V (C::*get)() const, void (C::*set)(V)) {
  k.template Property<V>(
      name, [get](const C& c) { return (c.*get)(); }, [set](C& c, V v) { (c.*set)(v); });
}

template <typename K, typename C, typename V>
void DescribeProperty(K& k, const char* name, const V& (C::*get)() const, void (C::*set)(V)) {
  k.template Property<V>(
      name, [get](const C& c) { return (c.*get)(); }, [set](C& c, V v) { (c.*set)(std::move(v)); });
}

}  // namespace yg
