// The main window: the 3D scene, the overlay controls, the context menu and every handler.
#pragma once

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/stored/OrbitAnimation.h"
#include "app/stored/OrbitPath.h"
#include "app/stored/SceneTextures.h"
#include "app/stored/SceneTime.h"
#include "app/stored/Shot.h"
#include "app/stored/StoredScene.h"
#include "app/windows/KeyHelp.h"
#include "ui/basics/GestureEvent.h"
#include "ui/controls/Shapes.h"
#include "ui/controls/Text.h"
#include "ui/dialogs/SaveDialog.h"
#include "ui/files/BitmapCodecs.h"
#include "ui/menu/PopupMenu.h"
#include "ui/paint/Bitmap.h"
#include "ui/services/OneShotTimer.h"
#include "ui/style/StyleBook.h"
#include "ui/style/TextControls.h"
#include "ui/window/Form.h"
#include "ui/window/Shell.h"

namespace app {

// As with the About window, the designed names stay (Form2, Sphere4, MenuItem7, Button11):
// the handlers and the stored properties are known by them.
class TForm2 : public ui::TFormBase, public TStoredScene {
 public:
  TForm2();
  ~TForm2() override;

  // The planet's spin and the seven orbits, FloatAnimation1 to FloatAnimation8.
  std::array<TOrbitAnimation*, 8> FloatAnimations{};

  void BuildStoredTree() override;
  void PrepareToPaint() override;
  void FormCreate(scene::TSceneNode& sender);

  // The context menu of the view and the bodies, and its items in the order shown:
  // "Auto-rotate", "Show names", "Show info", "Full screen", "Screenshot", "About", "Exit".
  ui::TPopupMenu* PopupMenu1 = nullptr;
  ui::TMenuItem *MenuItem1 = nullptr, *MenuItem2 = nullptr, *MenuItem3 = nullptr,
                *MenuItem5 = nullptr, *MenuItem7 = nullptr, *MenuItem6 = nullptr,
                *MenuItem4 = nullptr;
  // The current body's name over the view, and its information: captions and values.
  ui::TLabel* Label1 = nullptr;
  ui::TText* Text1 = nullptr;
  ui::TText* Text2 = nullptr;
  // The side panel with one fly-to button per body, and the styles that draw it.
  ui::TPanel* Panel1 = nullptr;
  ui::TButton *Button11 = nullptr, *Button4 = nullptr, *Button8 = nullptr, *Button1 = nullptr,
              *Button2 = nullptr, *Button3 = nullptr, *Button5 = nullptr, *Button6 = nullptr;
  ui::TStyleBook* StyleBook1 = nullptr;
  // Asks for the screenshot's file: "jpg" appended to a bare name, JPEG or BMP offered.
  ui::TSaveDialog* SaveDialog1 = nullptr;

  // Makes body `index` (1 to 8) the current one: its name in the label, its values in Text2,
  // whether they are shown or not.
  void SelectBody(int index);
  // Places the captions and the values on either side of the view's centre line.
  void FormResize(scene::TSceneNode& sender);
  // Space shows or hides the side panel (when no focused button took it); Escape leaves full
  // screen as the menu's "Full screen" does (and does nothing in a framed window).
  // The keys of KeyHelp.h: F1 and Escape for the list of keys, F11 (as "Full screen"), Ctrl+S
  // (as "Screenshot"), the arrows (SwingView), + and - (DoZoom), Home (ReturnToStartView),
  // Space (the side panel), Escape (leaving full screen), and the scene's pace (PaceKey).
  // A held key repeats only the keys that go by steps (the arrows, + and -, L and J, full
  // stop and comma); any other acts once a press.
  void FormKeyDown(scene::TSceneNode& sender, ui::TKeyCode& key, char32_t& keyChar,
                   scene::TShiftState shift);
  // The scene's pace: L faster and J slower (SceneTime.h's ladder), K pauses and resumes as
  // "Auto-rotate" does, Backspace back to 1x forwards, full stop and comma a second on or back
  // in the scene's direction while paused. Answers whether `key` was one of them.
  bool PaceKey(ui::TKeyCode key, char32_t keyChar);
  const TSceneTime& SceneTime() const { return FSceneTime; }
  // What a presentation clicker sends: Page Down and Page Up fly to the next and the previous
  // body in the side panel's order (round from the last to the first), as its buttons do; B
  // blanks the window. Answers whether `key` was one of them.
  bool PresenterKey(ui::TKeyCode key);
  // The body SelectBody made current last, 1 to 8.
  int CurrentBody() const { return FCurrentBody; }
  // Blanked, the window is black all over, every overlay under the black, until any key or
  // click, which does nothing more (a held key's repeats, B's say, leave it black; a click made
  // a double-click by the next press, that press too); the scene goes on meanwhile.
  void SetBlanked(bool blanked);
  bool Blanked() const { return BlankCover->Visible(); }
  bool KeyBeforeControls(ui::TKeyCode key, char32_t keyChar, scene::TShiftState shift) override;
  bool PressBeforeControls(scene::TMouseButton button, scene::TShiftState shift) override;
  // A drag ends when the window loses the pointer, whatever the next move says of the buttons
  // (after a release the window never saw, the platform may go on reporting the button held).
  void PointerLost() override { FDragging = false; }
  ui::TRectangle* BlankCover = nullptr;
  // O shows or hides the seven moons' paths (OrbitPath.h), hidden at start; N the names.
  // Answers whether `key` was one of the sky's keys.
  bool SkyKey(ui::TKeyCode key);
  std::array<TOrbitPath*, 7> OrbitPaths{};
  void ShowOrbits(bool show);
  bool OrbitsShown() const { return OrbitPaths[0]->Visible(); }
  // N shows or hides a name beside each body the eye sees (SkyNames.h), following the bodies
  // from paint to paint; a press on a name is a press on its body (it becomes current, and a
  // drag may start). Hidden at start; the current body's name at the top stays as it is.
  std::array<ui::TLabel*, 8> SkyNameLabels{};
  void ShowSkyNames(bool show);
  bool SkyNamesShown() const { return FSkyNamesShown; }
  // The pace and the scene's time near the bottom centre of the view, while the pace is not
  // 1x forwards and running and for ReadoutHoldMs after any change, and a running take's length
  // (or where it was saved, for TakeNoteMs) before them; the overlay's text style,
  // a child of the window (so not in screenshots, as the panel).
  ui::TLabel* TimeReadout = nullptr;
  static constexpr int ReadoutHoldMs = 2000;
  static constexpr float ReadoutWidth = 600;
  // A double-click on the view or a body shows or hides the side panel.
  void Viewport3D1DblClick(scene::TSceneNode& sender);
  // A fly-to button: selects its body, puts the camera at the body's viewing distance and
  // turns the pivot, upright, towards the body.
  void FlyTo(int index);

  // Navigation: a drag swings the pivot (and with it camera and light) about the planet; the
  // wheel and a pinch move the camera along the pivot's Z axis, one unit a step, strictly
  // between -80 and -5.
  void Viewport3D1MouseDown(scene::TSceneNode& sender, scene::TMouseButton button,
                            scene::TShiftState shift, float x, float y);
  void Viewport3D1MouseMove(scene::TSceneNode& sender, scene::TShiftState shift, float x, float y);
  void Viewport3D1MouseUp(scene::TSceneNode& sender, scene::TMouseButton button,
                          scene::TShiftState shift, float x, float y);
  void Viewport3D1MouseWheel(scene::TSceneNode& sender, scene::TShiftState shift, int wheelDelta,
                             bool& handled);
  // A pinch zooms one step when the fingers' distance jumps by more than 4 pixels between
  // two events; a double tap is handled here.
  void Viewport3D1Gesture(scene::TSceneNode& sender, const ui::TGestureEventInfo& eventInfo,
                          bool& handled);
  // One zoom step: towards the planet when `aIn`.
  void DoZoom(bool aIn);
  // Turns the pivot as a drag of (dx, dy) pointer units does, by the factor of the camera's
  // distance.
  void SwingView(float dx, float dy);
  // The pivot's start orientation and the camera where the start's glide leaves it.
  void ReturnToStartView();
  // The list of keys and mouse actions over the middle of the window (F1), in the side panel's
  // style; hidden at start.
  ui::TPanel* KeyPanel = nullptr;
  void ShowKeyPanel(bool show);
  static constexpr float KeyPanelWidth = 520, KeyPanelHeight = 80 + 22.0f * KeyHelpRows.size();
  // How far (pointer units) an arrow key swings the view.
  static constexpr float KeySwingStep = 20;
  // The names on the sky's size (N).
  static constexpr float SkyNameFontSize = 14;
  // The names on the sky's text: the overlay's family, light grey, over a dark halo that keeps
  // them legible on a bright disc.
  static void StyleSkyName(ui::TLabel& label);
  // The camera's distance once the start's glide is over.
  static constexpr float SettledCameraZ = -26;
  // A press on a body (the planet, its rings or a moon) starts a drag as on empty space; a
  // right press asks for the context menu at the pointer instead.
  void BodyMouseDown(int index, scene::TSceneNode& sender, scene::TMouseButton button,
                     scene::TShiftState shift, float x, float y);

  // The menu's handlers. Each item that carries a mark inverts it itself (none checks
  // automatically), then acts on it.
  // "Auto-rotate": the planet's spin and the orbits resume from where they stand, or stop there.
  void MenuItem1Click(scene::TSceneNode& sender);
  // "Show names": the body's name over the view.
  void MenuItem2Click(scene::TSceneNode& sender);
  // "Show info": the information texts either side of the centre line.
  void MenuItem3Click(scene::TSceneNode& sender);
  // "Full screen": the main window fills the screen, or goes back to a framed window.
  void MenuItem5Click(scene::TSceneNode& sender);
  // "Screenshot": asks for a file name, starting in the picture folder, then saves what the
  // view shows (the scene and the name, without the panel and the texts) in the format the
  // name's extension gives.
  void MenuItem7Click(scene::TSceneNode& sender);
  // Renders the view now and saves it under `fileName` at the best quality, its extension
  // choosing the format: what "Screenshot" saves once its dialog is answered.
  void SaveScreenshot(const std::string& fileName);
  // Renders the view now as SaveScreenshot saves it: opaque, over the window's fill.
  ui::TBitmap ScreenshotPicture();
  // The whole window now as the screen shows it: the view with the side panel, the
  // information texts and the readout over it, where those are shown; and saved so.
  ui::TBitmap WindowPicture();
  void SaveWindowPicture(const std::string& fileName);
  // The scene's time at `moment`, its pace `rate` or paused, as a shot sets them; the readout
  // follows.
  void ShowPace(double moment, double rate, bool paused);
  // What SaveScreenshot saves with: the best JPEG quality, once a screenshot was saved.
  const ui::TBitmapCodecSaveParams& SaveParams() const { return FSaveParams; }
  // Where "Screenshot" opens its dialog: the picture folder made at start (PictureFolder.h),
  // "" when there is no documents folder.
  const std::string& PictureFolder() const { return FPictureFolder; }
  void SetPictureFolder(std::string folder) { FPictureFolder = std::move(folder); }
  // Every frame draws the sky afresh instead of laying in the image kept from the frame
  // before, so that each frame is drawn as a first frame is: for pictures that must match a
  // first frame to the pixel (the headless screenshots and clips).
  void DrawEveryFrameWhole();
  // "About": shows the About window beside this one.
  void MenuItem6Click(scene::TSceneNode& sender);
  // "Exit": ends the program.
  void MenuItem4Click(scene::TSceneNode& sender);

  const TSceneTextures* Textures() const { return FTextures.get(); }

  // Shots (Shot.h): the view kept as text. The view now as a shot; its angles are where the
  // bodies stand, read from their orientations.
  TShot CurrentShot() const;
  // Shows `pose` at once: the camera's distance and turn, the bodies where it puts them (their
  // animations go on from there), the current body and what is shown; the start's glide, if it
  // is still on, stops.
  void ShowPose(const TShotPose& pose);
  // Opens a shot as a panel button's flight goes, at once: ShowPose, the pivot's angles, and the
  // scene's moment, pace and pause ("Auto-rotate" following).
  void OpenShot(const TShot& shot);
  // Reads a shot from `text`, named `source` in messages, and opens it. Raises EShotError
  // saying where and why, the view unchanged, when the text is not a shot this program reads.
  void OpenShotText(std::string_view text, const std::string& source);
  void OpenShotFile(const std::string& path);
  // Ctrl+B saves the view as a shot through the save dialog (starting in the shot folder, made
  // then), Ctrl+O opens one through the open dialog, Ctrl+C puts it on the clipboard and Ctrl+V
  // opens the clipboard's, Ctrl+R starts or ends a take. Answers whether `key` with `shift` was
  // one of them.
  bool ShotKey(ui::TKeyCode key, scene::TShiftState shift);
  ui::TSaveDialog* ShotSaveDialog = nullptr;
  ui::TOpenDialog* ShotOpenDialog = nullptr;
  // Where the shot dialogs open, "" until one has, or when there is no documents folder.
  const std::string& ShotFolder() const { return FShotFolder; }

  // A take: every frame drawn while it runs adds the view's pose (PrepareToPaint), and when it
  // ends it is saved in the take folder under the date and time (every level of the folder made
  // as needed), the readout saying where. Where it cannot be saved there, the message box says
  // why and the take save dialog offers another place; the take is kept, and the readout says
  // so, until it is saved: Ctrl+R then saves it again instead of starting a new take.
  void StartTake();
  void EndTake();
  void SaveTake();
  // As the program closes, a take that runs ends, and it or one kept is saved in the take
  // folder; where that fails, the standard error says why.
  void LoopEnded() override;
  bool Taking() const { return FTaking; }
  // Whether a take ended and is not saved yet.
  bool TakeKept() const { return FTakeKept; }
  const TTake& Take() const { return FTake; }
  ui::TSaveDialog* TakeSaveDialog = nullptr;
  // The file the last take went to ("" before one did).
  const std::string& LastTakeFile() const { return FLastTakeFile; }
  // A take ends itself at the most a take file holds: this many frames (some four hours at 60
  // frames a second), or this long.
  static constexpr size_t MaxTakeFrames = app::MaxTakeFrames;
  static constexpr double MaxTakeSeconds = app::MaxTakeSeconds;
  // How long the readout says where a take was saved.
  static constexpr int TakeNoteMs = 5000;

  // Whether a press on the view or a body began a drag that has not ended yet (by the
  // release, or by the first move made with no button held).
  bool Dragging() const { return FDragging; }
  // The information of bodies 1 to 14 (0 unused; 9 to 14 stay empty), eleven lines each,
  // filled as the window is created.
  const std::array<std::string, 15>& BodyInfo() const { return FBodyInfo; }

 private:
  void BuildKeyPanel();
  void BuildMenu();
  void ConnectNavigation();
  void BuildOverlay(ui::TViewport3D& viewport);
  void BuildPanel();
  void BuildTexts();
  void BuildSaveDialog();
  // The overlay's text style (the family the style book gives) at a size, colour and alignment.
  static void StyleOverlayLabel(ui::TLabel& label, float size, ui::TAlphaColor colour,
                                ui::TTextAlign align);
  void BuildTimeReadout();
  void BuildBlankCover();
  void BuildOrbitPaths(ui::TViewport3D& viewport);
  void BuildSkyNames(ui::TViewport3D& viewport);
  void UpdateSkyNames();
  // After a change of the pace: the animations take its rate, the readout shows it.
  void PaceChanged();
  void UpdateTimeReadout();
  void FollowSceneTime();
  double ClockNow() const;
  // "Auto-rotate" on or off: the bodies' animations resume or stop where they stand.
  void SetAutoRotate(bool on);
  void BuildShotDialogs();
  // The shot folder, made the first time it is asked for.
  const std::string& ShotFolderMade();
  void AddTakeFrame();
  // A frame drawn while a take runs: added, or the take ended once it holds MaxTakeFrames or
  // lasts MaxTakeSeconds.
  void KeepTakeFrame();
  // Ends the take after the paint or tick that found it full.
  void EndFullTake();
  // Saves the take's `text` in the take folder (`folder` set to it): the error when it cannot.
  std::exception_ptr SaveTakeInItsFolder(const std::string& text, std::string& folder);
  void TakeSaved(const std::string& path);
  void TakeNotSaved();
  // The readout's line while a take runs or after it was saved.
  std::string TakeReadout() const;
  // What the readout says: the take's line, then the pace and the scene's time while they are
  // to be shown; "" when nothing is.
  std::string ReadoutText() const;

  std::unique_ptr<TSceneTextures> FTextures;
  // Asks for the next paint while the textures are incomplete: after two ticks of the
  // animation clock (10 ms each).
  static constexpr int TexturesPaintDelayMs = 20;
  std::unique_ptr<ui::IOneShotTimer> FTexturesPaint;
  bool FDragging = false;
  // The pointer at the last press or the last move of a drag, in the view's coordinates.
  ui::TPointF FDown;
  // The fingers' distance at the pinch's previous event.
  int FLastZoomDistance = 0;
  std::array<std::string, 15> FBodyInfo;
  ui::TBitmapCodecSaveParams FSaveParams;
  std::string FPictureFolder;
  TSceneTime FSceneTime;
  int FCurrentBody = 1;
  bool FSkyNamesShown = false;
  bool FWakingPress = false;                        // the last press showed the blanked view again
  std::unique_ptr<ui::IOneShotTimer> FReadoutHold;  // set for ReadoutHoldMs after a change
  std::string FShotFolder;
  bool FTaking = false, FTakeKept = false;
  TTake FTake;
  double FTakeStart = 0;  // the clock when the take began
  std::string FLastTakeFile, FTakeNote;
  std::unique_ptr<ui::IOneShotTimer> FTakeTick;  // the readout's seconds while a take runs
  std::unique_ptr<ui::IOneShotTimer> FTakeNoteHold;
  std::unique_ptr<ui::IOneShotTimer> FTakeFull;  // ends a full take after the paint
};

// State of the main window's unit, alive from start to end of the process.
extern TForm2* Form2;
// The application running the windows, set by the entry point for the time it runs (null
// while none runs).
extern ui::TShell* Application;
// Whether the main window opens full screen (so it does, unless the command line asks for the
// normal window); the "Full screen" item's mark starts the same.
extern bool StartFullScreen;
// The shot the start's glide ends at instead of the start view (`orvane --shot FILE`).
extern std::optional<TShot> StartShot;

// A fly-to button's row: the body, its button and caption, where the camera goes, and the
// body whose turn the pivot follows (the planet as it stands, a moon less 90 degrees).
struct TFlyToRow {
  int Index;
  const char* Button;
  float CameraZ;
  int TabOrder;
  float Y;  // the button's top in the panel
};
extern const std::array<TFlyToRow, 8> FlyToRows;

}  // namespace app
