/*
 * Checks how the game takes newer data and banner adverts from the server, with the answers given
 * by hand. Announce() enters the map, which asks for the version file, and answers that request. A
 * version above the current one makes the game ask for the main data, which a test answers late,
 * out of order or with damaged text. The outcome is read from Config, at once or after a restart.
 */
#include <fmt/format.h>

#include "online/services_fixture.h"

namespace torvane {
namespace {

class RemoteDataTest : public ServicesTest {
 protected:
  // Enters the map anew and answers its request for the version file.
  void Announce(int version, const std::string& advert = "") {
    // Every call has to enter a map, because entering is what sends the request. The first opens
    // one, and later ones go from map to map.
    Config::map ? Go("from_map_to_map") : OpenMap();
    http.Reply("data_version.xml",
               fmt::format(R"(<any><version num="{}"/><advert_cont>{}</advert_cont></any>)", version, advert));
  }

  std::string DataWithCooldown(int seconds) const {
    return MainData(R"(cd_time="1800")", fmt::format(R"(cd_time="{}")", seconds));
  }

  FakeStore& data_store() { return stores.Open("Pondrix77Data"); }
  static Ref<Image> Banner() { return Config::map->Find<Image>("advert"); }

  const std::string advert_ = R"(<advert title="http://ads.test/banner"><page pic="http://ads.test/page"/></advert>)";
};

TEST_F(RemoteDataTest, AsksInTheBuildsFolderAndDownloadsOnlyANewerVersion) {
  Announce(1);
  Announce(2);
  http.Reply("main_data.xml", MainData());
  Announce(2);
  Config::debug = 1;
  Config::FindAdvert();

  std::vector<std::string> paths;
  // The body is appended so that a request that carried one would fail the comparison too.
  for (const auto& request : http.Sent()) paths.push_back(Replaced(request.url, kServer, "") + request.body);
  const std::string version = "/Torvane/config/config_1_5_10/data_version.xml";
  EXPECT_THAT(paths, testing::ElementsAre(version, version, "/Torvane/config/config_1_5_10/main_data.xml", version,
                                          "/Torvane/config_debug/data_version.xml"));
}

TEST_F(RemoteDataTest, ADownloadIsStoredUnderTheVersionItWasAskedForAndNeverOverANewerOne) {
  // Three downloads are now pending, for versions 2, 3 and 4. Skipping one answers that of version
  // 3 first. The answer for version 2 then comes too late to replace it, and that for version 4
  // never comes.
  for (const int version : {2, 3, 4}) Announce(version);
  http.Reply("main_data.xml", DataWithCooldown(300), /*skip=*/1);
  http.Reply("main_data.xml", DataWithCooldown(200));
  EXPECT_EQ(Config::locs->cd_time, 300);
  Pause();
  Restart();
  EXPECT_EQ(Config::data_version, 3);
  EXPECT_EQ(Config::locs->cd_time, 300);
}

TEST_F(RemoteDataTest, DataThatFailsTheCheckChangesNothing) {
  OpenMap();
  const auto locs = Config::locs;
  const auto strings = Config::strings;
  const std::string sound = MainData();
  // The four are a cooldown of zero, a document cut off inside its closing tag, one without its
  // English section, and one with an extra empty Russian section before the real one.
  for (const std::string& data : {DataWithCooldown(0), sound.substr(0, sound.size() - 5),
                                  sound.substr(0, sound.find("<en>")) + "</data>", MainData("<ru>", "<ru/><ru>")}) {
    // Refused data leaves the version at 1, so announcing 2 again sends a new request for Reply()
    // to answer.
    Announce(2);
    http.Reply("main_data.xml", data);
  }
  EXPECT_EQ(Config::locs, locs);
  EXPECT_EQ(Config::strings, strings);
  EXPECT_EQ(Config::data_version, 1);
  EXPECT_TRUE(data_store().flushed.empty());
}

TEST_F(RemoteDataTest, DataThatCouldNotBeSavedIsDownloadedAgainAfterARestart) {
  Announce(2);
  http.Reply("main_data.xml", DataWithCooldown(200));
  // Version 2 is already stored when the disk fills up. Version 3 is used for the rest of this
  // run, but the restart finds version 2, for which 3 is news again.
  data_store().disk_full = true;
  Announce(3);
  http.Reply("main_data.xml", DataWithCooldown(300));
  EXPECT_EQ(Config::locs->cd_time, 300);
  Pause();
  Restart();
  EXPECT_EQ(Config::data_version, 2);
}

TEST_F(RemoteDataTest, AMapThatADownloadAddsGetsClosedRows) {
  Announce(2);
  const std::string data = MainData();
  const std::size_t first_map = data.find("<loc ");
  // Appends a copy of the first map. The copied piece stops just before its "</loc>", so that tag
  // is added again ahead of "</locs>".
  http.Reply("main_data.xml",
             MainData("</locs>", data.substr(first_map, data.find("</loc>") - first_map) + "</loc></locs>"));
  EXPECT_EQ(Config::map_save.at(6), std::vector<LevelProgress>(60));
}

TEST_F(RemoteDataTest, TheBannerSlidesInOnceAVisitAndTheOneShownIsTheOneThatATapHides) {
  http.Serve("/banner", Png(100, 80));
  Announce(1, advert_);
  Run(1);
  EXPECT_GT(Banner()->y, 640);
  RunSeconds(2.5);
  EXPECT_EQ(Banner()->y, 640);
  EXPECT_EQ(Config::advert_splash->alpha, 1);

  http.Serve("/banner", Png(1650, 100));
  Announce(1, advert_);
  Run(1);
  // The wider picture has been fetched by now, but this visit keeps the banner it began with. The
  // next visit shows the new one, scaled from 1650 to 165.
  EXPECT_EQ(Banner()->Width(), 100);
  EXPECT_EQ(Banner(), Config::advert_title);

  Announce(1, R"(<advert title="short"/>)");
  EXPECT_NEAR(Banner()->Width(), 165, 0.01) << "an oversized banner is fitted";
  Announce(1);
  RunSeconds(1.4);
  EXPECT_LT(Banner()->scale_y, 1.21) << "pulses do not add up over visits";
  // Both requests are for "/banner", from the first two visits. The title "short" is not fetched,
  // and the last visit has no advert.
  EXPECT_EQ(http.Sent("/banner").size() + http.Sent("short").size(), 2U);
}

TEST_F(RemoteDataTest, AnExclusionOrATapEndsTheBanners) {
  http.Serve("/banner", Png(100, 80));
  Announce(1, advert_);
  // The list names this build's own package, which SpyTitle sets. That stops the banner but not
  // the download of newer data.
  Announce(2, advert_ + R"(<exclude><item id="games.torvane"/><item id="other"/></exclude>)");
  EXPECT_EQ(http.Sent("main_data.xml").size(), 1U);
  Config::no_ads = true;
  Announce(1, advert_);
  // There is no banner until its picture arrives in Run(1). With no_ads set, it is then placed but
  // stays invisible.
  EXPECT_EQ(Banner(), nullptr);
  Run(1);
  EXPECT_FALSE(Banner()->visible || Config::advert_splash->visible);
}

TEST_F(RemoteDataTest, ThePagePictureGoesToItsWindowIfThatIsStillThere) {
  Announce(1, advert_);
  // This container dies at the end of the statement, before the picture arrives, so the answer
  // must do without it and still reach the second window.
  Config::PageLoad(*std::make_shared<Container>());
  Container window;
  Config::PageLoad(window);
  http.Serve("/page", Png(200, 100));
  Run(1);
  EXPECT_EQ(window.Bounds(), (Rect{-100, -165, 200, 100}));
}

}  // namespace
}  // namespace torvane
