// The control layout screen as a player uses it, on a settings file in a temporary
// folder: frames while a control is dragged, while a slider is moved, and while nothing
// moves. Every frame stores the shown sliders' values and, during a drag, the control's
// position; the counters say how many syncs reach the disk per second of play (at 60
// frames a second) and how many stores a frame asks for.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/bootstrap.hpp"
#include "engine/content/content.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "engine/input/input.hpp"
#include "engine/settings/sqlite_store.hpp"
#include "engine/ui/slider.hpp"
#include "game/controls/button_index.hpp"

namespace {

namespace fs = std::filesystem;
using engine::core::Vec2;
constexpr double kFrame = 1.0 / 60;
constexpr int kPointer = 0;

enum class Motion { Drag, Slider, Still };

// The settings file behind a counter of the stores the game asks for. BATCHED passes the
// frame's start and end on (the store as the game has it); without it every store that
// changes a value is its own commit, as the settings store had it before frames.
class CountingStore final : public engine::settings::Store {
 public:
  CountingStore(const fs::path& file, bool batched) : inner_(file), batched_(batched) {}
  int getInt(std::string_view k) override { return inner_.getInt(k); }
  float getFloat(std::string_view k) override { return inner_.getFloat(k); }
  std::string getString(std::string_view k) override { return inner_.getString(k); }
  void setInt(std::string_view k, int v) override { ++stores, inner_.setInt(k, v); }
  void setFloat(std::string_view k, float v) override { ++stores, inner_.setFloat(k, v); }
  void setString(std::string_view k, std::string_view v) override { ++stores, inner_.setString(k, v); }
  bool hasKey(std::string_view k) override { return inner_.hasKey(k); }
  void checkpoint() override { inner_.checkpoint(); }
  std::string describe() const override { return inner_.describe(); }
  std::uint64_t commits() const override { return inner_.commits(); }
  void beginFrame() override {
    if (batched_) inner_.beginFrame();
  }
  void endFrame() override {
    if (batched_) inner_.endFrame();
  }
  long stores = 0;

 private:
  engine::settings::SqliteStore inner_;
  bool batched_;
};

class LayoutScreen {
 public:
  explicit LayoutScreen(bool batched)
      : dir_(fs::temp_directory_path() / ("kerb-layout-bench-" + std::to_string(::getpid()))) {
    app::registerEverything();
    engine::core::statics().resetAll();
    rt_.log().setEcho(false);
    fs::create_directories(dir_);
    store_ = &static_cast<CountingStore&>(
        rt_.provide<engine::settings::Store>(std::make_unique<CountingStore>(dir_ / "settings.db", batched)));
    std::string error;
    folder_ = engine::content::ContentFolder::open(std::string(KERB_SOURCE_DIR) + "/content", error);
    if (!folder_ || !folder_->load("controlLayout", error)) throw std::runtime_error(error);
    engine::content::install(rt_, *folder_);
    rt_.scenes().loadScene("controlLayout");
    for (int i = 0; i < 70; ++i) rt_.frame(kFrame);  // past the stand-in sliders' second
  }
  ~LayoutScreen() {
    rt_.shutdown();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  engine::core::Runtime& rt() { return rt_; }
  CountingStore& store() { return *store_; }
  game::controls::buttonIndex& firstIndex() {
    return *dynamic_cast<game::controls::buttonIndex*>(rt_.scene()->findComponentByType("buttonIndex"));
  }
  Vec2 centreOf(engine::core::GameObject& o) {
    engine::core::Vec3 p = o.transform().position();
    return {p.x, p.y};
  }

 private:
  fs::path dir_;
  engine::core::Runtime rt_;
  CountingStore* store_ = nullptr;
  std::optional<engine::content::ContentFolder> folder_;
};

void layoutFrames(benchmark::State& state, Motion motion, bool batched = true) {
  LayoutScreen screen(batched);
  engine::input::Input& in = engine::input::input();
  game::controls::buttonIndex& index = screen.firstIndex();
  // Control 2, the accelerator: pressed (selected) and, for a drag, moved 2 pixels a
  // frame each way, to and fro; or its opacity slider's handle moved along the track every frame.
  Vec2 at = screen.centreOf(*index.Buttons[2]);
  auto* slider = index.AlphaSliders[2]->getComponent<engine::ui::Slider>();
  in.pointerDown(kPointer, at);
  screen.rt().frame(kFrame);
  in.pointerUp(kPointer);
  screen.rt().frame(kFrame);
  if (motion == Motion::Slider) at = slider->screenPointFor(0.5f);
  if (motion != Motion::Still) {
    in.pointerDown(kPointer, at);
    screen.rt().frame(kFrame);
  }
  const std::uint64_t commitsBefore = screen.store().commits();
  const long storesBefore = screen.store().stores;
  long frames = 0;
  for (auto _ : state) {
    if (motion == Motion::Drag) {
      const float d = (frames / 10) % 2 == 0 ? 2.0f : -2.0f;
      at = at + Vec2{d, d};
      in.pointerMove(kPointer, at);
    } else if (motion == Motion::Slider) {
      // To and fro between 0.3 and 0.7, a step every frame.
      const long step = frames % 80;
      in.pointerMove(kPointer, slider->screenPointFor(0.3f + 0.01f * static_cast<float>(step < 40 ? step : 80 - step)));
    }
    screen.rt().frame(kFrame);
    ++frames;
  }
  const double syncs = static_cast<double>(screen.store().commits() - commitsBefore);
  state.counters["stores_per_frame"] =
      static_cast<double>(screen.store().stores - storesBefore) / static_cast<double>(frames);
  state.counters["syncs_per_frame"] = syncs / static_cast<double>(frames);
  state.counters["syncs_per_second_at_60fps"] = 60.0 * syncs / static_cast<double>(frames);
}

void BM_LayoutScreenDrag(benchmark::State& state) { layoutFrames(state, Motion::Drag); }
void BM_LayoutScreenSlider(benchmark::State& state) { layoutFrames(state, Motion::Slider); }
void BM_LayoutScreenStill(benchmark::State& state) { layoutFrames(state, Motion::Still); }
void BM_LayoutScreenDragCommittingEachStore(benchmark::State& state) { layoutFrames(state, Motion::Drag, false); }

}  // namespace

BENCHMARK(BM_LayoutScreenDrag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutScreenSlider)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutScreenStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutScreenDragCommittingEachStore)->Unit(benchmark::kMicrosecond);
