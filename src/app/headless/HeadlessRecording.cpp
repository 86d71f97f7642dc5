#include "app/headless/HeadlessRecording.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/headless/HeadlessScene.h"
#include "app/headless/RecordingProgress.h"
#include "app/process/StopSignals.h"
#include "record/ClipWriter.h"
#include "ui/basics/Translations.h"

namespace app {

namespace {

using TClock = std::chrono::steady_clock;

double SecondsSince(TClock::time_point start) {
  return std::chrono::duration<double>(TClock::now() - start).count();
}

}  // namespace

int RecordHeadless(int argc, char** argv, const TRecordingRequest& request,
                   const std::string& usage) {
  const THeadlessRun run{
      request.Width, request.Height, ui::Translate("Headless", "the recording"), 2,
      "\n" + usage,  request.Shown};
  return RunHeadless(argc, argv, run, [&](THeadlessScene& scene) {
    TStopSignals stop;
    record::TClipSettings settings;
    settings.File = request.File;
    settings.Format = *record::ClipFormatForFile(request.File);
    settings.Width = request.Width;
    settings.Height = request.Height;
    settings.FramesPerSecond = request.Fps;
    settings.FrameCount = request.FrameCount();
    settings.StopRequested = [&] { return stop.Requested(); };
    // Made before the first frame is drawn: an unwritable folder is told at once.
    std::unique_ptr<record::IClipWriter> writer = record::OpenClipWriter(settings);
    TRecordingProgress progress(settings.FrameCount);
    double drawing = 0, encoding = 0;
    // Backwards the clock runs once through the frames' moments, from the last frame's to the
    // first's, keeping where the animations placed their objects at each; the frames are then
    // drawn from that, each the picture the clock run to its moment gives.
    std::vector<THeadlessScene::TPlacements> backwards;
    // A shot's or a take's frames are the views they keep, each shown as it is: no clock runs.
    const bool kept = request.Shot || request.Take;
    if (request.Speed < 0 && !kept) {
      backwards.resize(static_cast<size_t>(settings.FrameCount));
      for (long i = settings.FrameCount - 1; i >= 0 && !stop.Requested(); --i) {
        scene.ShowMoment(request.FrameMoment(i));
        backwards[static_cast<size_t>(i)] = scene.KeepPlacements();
      }
    }
    for (long i = 0; i < settings.FrameCount && !stop.Requested(); ++i) {
      const TClock::time_point drawStart = TClock::now();
      if (kept)
        scene.ShowPose(request.FramePose(i));
      else if (backwards.empty())
        scene.ShowMoment(request.FrameMoment(i));
      else
        scene.PutBack(backwards[static_cast<size_t>(i)]);
      const ui::TBitmap frame = scene.Picture();
      const TClock::time_point encodeStart = TClock::now();
      writer->AddFrame(frame.Image());
      drawing += std::chrono::duration<double>(encodeStart - drawStart).count();
      encoding += SecondsSince(encodeStart);
      progress.Update(i + 1);
    }
    bool finished = false;
    try {
      if (!stop.Requested()) {
        progress.Finishing();
        const TClock::time_point finishStart = TClock::now();
        writer->Finish();
        encoding += SecondsSince(finishStart);
        finished = true;
      }
    } catch (const record::EClipStopped&) {
    }
    progress.Clear();
    // Stopped before the clip was complete: the pending clip is removed, then the program
    // ends. A signal that came once the clip was in its place stopped nothing.
    if (!finished) {
      writer.reset();
      stop.EndAsAsked();
    }
    if (std::getenv("ORVANE_RECORD_TIMING"))
      std::fprintf(stderr, "orvane: %ld frames, drawing %.3f s, encoding %.3f s\n",
                   settings.FrameCount, drawing, encoding);
    return 0;
  });
}

}  // namespace app
