#include "scene/render/Generation.h"

#include <atomic>

namespace scene {

TGeneration NewGeneration() {
  // Handles may be made on the texture thread as well as on the user-interface thread.
  static std::atomic<TGeneration> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace scene
