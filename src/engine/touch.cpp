/*
 * Answers questions about a touch's target by walking up its parents; without a target, the name
 * is empty and IsOn is false.
 */
#include "engine/touch.h"

#include "engine/container.h"

namespace torvane {

std::string_view Touch::Name(int generations_up) const {
  const DisplayObject* object = target;
  for (; object && generations_up > 0; --generations_up) object = object->Parent();
  return object ? std::string_view(object->name) : std::string_view();
}

bool Touch::IsOn(const DisplayObject& object) const { return target && target->IsWithin(object); }

}  // namespace torvane
