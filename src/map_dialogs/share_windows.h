#pragma once

namespace torvane {

class MapManager;

// Open "share_offer", about a win, and "share_offer_after", about a milestone, with the texts of `map.post_desc_id`.
void OpenShareOffer(MapManager& map);
void OpenShareOfferAfter(MapManager& map);

}  // namespace torvane
