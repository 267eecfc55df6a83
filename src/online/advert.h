#pragma once

namespace pugi {
class xml_node;
}

namespace torvane {

// Takes over the version file's description of the advert, and fetches its banner if this application is to show one.
void AdoptAdvert(pugi::xml_node advert_cont);

}  // namespace torvane
