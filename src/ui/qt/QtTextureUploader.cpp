/*
 * Creates textures from texture bands on worker threads, each with its own OpenGL context that
 * shares objects with Qt's global share context, so the windows can draw what the workers make.
 * Start spreads the sources over the workers, makes their contexts and surfaces on the GUI thread
 * and starts one thread per worker. Done checks without blocking whether every thread has ended.
 * Finish waits for the threads and turns each texture name into a handle at its source's index.
 * Release, which Wait and the destructor also run, destroys the workers, and each worker joins its
 * thread.
 */
#include "ui/qt/QtTextureUploader.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QThread>
#include <algorithm>
#include <numeric>

#include "gl/GLContext3D.h"
#include "ui/qt/FrameGate.h"

namespace ui::qt {

TQtTextureUploader::TWorker::~TWorker() {
  // The destructor body runs before the members are destroyed, so the thread has stopped using its
  // context and surface before they go.
  if (Thread) Thread->wait();
}

// At least one thread, also for a count of zero or below.
TQtTextureUploader::TQtTextureUploader(int threads) : FThreads(std::max(1, threads)) {}

TQtTextureUploader::~TQtTextureUploader() {
  Wait();
}

bool TQtTextureUploader::Start(std::vector<std::shared_ptr<const scene::TTextureBands>> sources) {
  // A second Start is refused while workers exist; Finish or Wait must come first.
  if (!FWorkers.empty()) return false;
  // Without a share group the windows could not draw with textures made here.
  QOpenGLContext* shared = QOpenGLContext::globalShareContext();
  if (!shared) return false;
  FSources = std::move(sources);
  // The largest pictures first, each to the thread with the fewest bytes so far.
  const auto bytes = [this](std::size_t i) {
    // The weight is the pixel count, width times height; a null source weighs 0 and sorts last.
    return FSources[i] ? static_cast<double>(FSources[i]->Width()) * FSources[i]->Height() : 0.0;
  };
  std::vector<std::size_t> order(FSources.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // A stable sort keeps pictures of equal size in source order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return bytes(a) > bytes(b); });
  // No more threads than sources. With no sources no worker is made and Start still returns true.
  const int threads = std::min<int>(FThreads, static_cast<int>(FSources.size()));
  std::vector<double> load(static_cast<std::size_t>(threads), 0.0);
  for (int t = 0; t < threads; ++t)
    FWorkers.push_back(std::make_unique<TWorker>());
  for (std::size_t i : order) {
    // Greedy balance: weights 9, 5, 4, 3 on two threads go 9 to thread 0, 5 and 4 to thread 1,
    // then 3 to thread 0, because min_element picks the first of equal loads.
    const auto t =
        static_cast<std::size_t>(std::min_element(load.begin(), load.end()) - load.begin());
    FWorkers[t]->Indexes.push_back(i);
    load[t] += bytes(i);
  }
  for (const auto& worker : FWorkers) {
    worker->Context = std::make_unique<QOpenGLContext>();
    worker->Context->setShareContext(shared);
    worker->Context->setFormat(shared->format());
    worker->Surface = std::make_unique<QOffscreenSurface>();
    worker->Surface->setFormat(shared->format());
    worker->Surface->create();
    // Sharing must have taken effect, or the windows could not use the textures. Any failure frees
    // every worker made so far.
    if (!worker->Context->create() || !worker->Context->shareContext() ||
        !worker->Surface->isValid()) {
      Release();
      return false;
    }
  }
  QThread* gui = QCoreApplication::instance()->thread();
  for (const auto& worker : FWorkers) {
    TWorker* w = worker.get();
    w->Thread.reset(QThread::create([this, w, gui] {
      // If makeCurrent fails, Names stays empty and Finish makes no handles for this worker's
      // sources.
      if (w->Context->makeCurrent(w->Surface.get())) {
        std::vector<std::shared_ptr<const scene::TTextureBands>> mine;
        for (std::size_t i : w->Indexes)
          mine.push_back(FSources[i]);
        // Each band waits until the window's frame is out: the frame would wait for the
        // driver's texture lock otherwise.
        w->Names = scene::gl::MakeTexturesFromBands(
            mine, [] { TFrameGate::Process().WaitBetweenFrames(); });
        w->Context->doneCurrent();
      }
      // Back to the GUI thread, which frees it.
      w->Context->moveToThread(gui);
    }));
    // The context must belong to the thread that makes it current, so it moves there before the
    // thread starts.
    w->Context->moveToThread(w->Thread.get());
    w->Thread->start();
  }
  return true;
}

bool TQtTextureUploader::Done() const {
  return std::all_of(FWorkers.begin(), FWorkers.end(),
                     [](const auto& worker) { return worker->Thread->isFinished(); });
}

std::vector<std::unique_ptr<scene::TDeviceHandle>> TQtTextureUploader::Finish() {
  std::vector<std::unique_ptr<scene::TDeviceHandle>> handles;
  if (FWorkers.empty()) return handles;
  handles.resize(FSources.size());
  for (const auto& worker : FWorkers) {
    worker->Thread->wait();
    // Names[k] belongs to Indexes[k]. A zero name or a null source leaves that handle null.
    for (std::size_t k = 0; k < worker->Indexes.size() && k < worker->Names.size(); ++k) {
      const std::size_t i = worker->Indexes[k];
      if (worker->Names[k] && FSources[i])
        handles[i] =
            scene::gl::AdoptTexture(worker->Names[k], FSources[i]->Width(), FSources[i]->Height());
    }
  }
  Release();
  return handles;
}

void TQtTextureUploader::Wait() {
  Release();
}

void TQtTextureUploader::Release() {
  FWorkers.clear();  // each waits for its thread first
  FSources.clear();
}

}  // namespace ui::qt
