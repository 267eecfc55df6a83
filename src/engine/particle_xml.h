#pragma once

#include "engine/particle_config.h"

namespace pugi {
class xml_node;
}

namespace torvane {

// Reads an emitter from the children of `element`, whatever its own name. Anything left out keeps its default.
//
//   <part_star>
//     <emission rate="120" max="200"/>
//     <lifetime value="0.8" variance="0.2"/>
//     <position x_variance="6" y_variance="6"/>
//     <angle value="-90" variance="180"/>
//     <speed value="160" variance="60"/>
//     <gravity x="0" y="240"/>
//     <size start="26" end="4" variance="8"/>
//     <spin value="0" variance="180"/>
//     <color start="#FFE680FF" end="#FF802000"/>    #RRGGBB or #RRGGBBAA
//     <blend mode="additive"/>                      or "normal"
//   </part_star>
//
// Throws std::runtime_error, naming the element, for a value that is malformed or out of range.
ParticleConfig ParseParticleConfig(const pugi::xml_node& element);

}  // namespace torvane
