/*
 * Gives engine tests a stage on fake graphics, with one shared texture behind the boxes and
 * pictures that they add.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/image.h"
#include "engine/stage.h"
#include "support/fake_graphics.h"

namespace torvane {

class StageFixture : public testing::Test {
 protected:
  Region Picture(int width, int height) const { return {texture_, {0, 0, width, height}}; }

  Ref<Image> AddBox(Container& parent, const std::string& name, const Rect& area = {0, 0, 100, 100}) const {
    auto box = parent.Add<Image>(Region(texture_, {{}, area.Size()}));
    box->name = name;
    box->MoveTo(area.Corner());
    return box;
  }

  void Run(int steps) {
    for (int i = 0; i < steps; ++i) stage_.Step();
  }

  FakeGraphics graphics_;
  std::shared_ptr<const Texture> texture_ = graphics_.MakeTexture(1024, 1024);
  // The stage keeps using the dispatcher, so it is declared after it. test_ comes last and so ends
  // first, before the stage it has callbacks on.
  Dispatcher dispatcher_;
  Stage stage_{{1176, 640}, 0, &dispatcher_};
  Container& root_ = stage_.root();
  Tweens& tweens_ = stage_.tweens();
  Lifetime test_;
};

}  // namespace torvane
