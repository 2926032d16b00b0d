/*
 * Builds the notice that explains the app's permissions, and supplies the pictures of its rows.
 * The dialog holds a scrolling list with a required and an optional part, whose row lists are left
 * empty here and handed to the ObPermissionNotice component. Each row's picture is an SVG put
 * together from an icon, a colour and translated texts, and is provided as a sprite under the name
 * that the notice lists. RegisterPermissionNotice sets up both the template and the pictures.
 */
#include <fmt/format.h>

#include "engine/application.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/translations.h"
#include "framework/ui/ob_permission_notice.h"
#include "scenes/device/device_screens.h"
#include "scenes/pieces/controls.h"
#include "scenes/pieces/sounds.h"

namespace scenes {

using namespace engine;
using framework::ObPermissionNotice;

namespace {

struct RowLook {
  std::string_view icon;
  Color color;
};

// In the order of the notice's pictures.
constexpr std::array<RowLook, 5> rowLooks{{{"globe", theme::grape},
                                           {"wifi", theme::leaf},
                                           {"camera", theme::berry},
                                           {"microphone", theme::deepGrape},
                                           {"folder", theme::deepLeaf}}};

// A fmt pattern, so any brace that is not a placeholder would have to be doubled. The icon's box
// shares the circle's centre: 54 + 34 = 88 across and 76 + 34 = 110 down.
constexpr auto rowDrawing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="520" height="{height}">
  <rect y="10" width="520" height="201" rx="32" fill="#fff"/>
  <circle cx="88" cy="110" r="56" fill="{color}"/>
  <svg x="54" y="76" width="68" height="68">{icon}</svg>
  <g font-family="NanumSquareRound" font-weight="bold">
    <text x="172" y="80" font-size="32" fill="{ink}">{name}</text>
    <text x="172" y="125" font-size="26" fill="{softInk}">{firstLine}</text>
    <text x="172" y="160" font-size="26" fill="{softInk}">{secondLine}</text>
  </g>
</svg>)svg";

// A row is one picture, words and all. The picture's name is also the key of its texts.
std::shared_ptr<Sprite> DrawRow(const std::string& name, const RowLook& look) {
  using namespace fmt::literals;
  const auto iconFile = Application().AssetFolder() / fmt::format("resources/Icons/{}.svg", look.icon);
  const std::string reason = Translate(name + "_desc");
  // Without a line break, find gives npos and the minimum turns it into the text's length. The
  // second substr then starts exactly at the end and yields an empty line, where npos itself would
  // make it throw.
  const std::size_t lineEnd = std::min(reason.find('\n'), reason.size());
  // For a reason "Save\nShare" lineEnd is 4: the first line is "Save" and the second is the rest,
  // with the line break still at its front. An icon file that cannot be read leaves a plain
  // coloured circle.
  return std::make_shared<Sprite>(SvgImage(
      fmt::format(rowDrawing, "height"_a = ObPermissionNotice::rowHeight, "color"_a = SvgColor(look.color),
                  "icon"_a = ReadFile(iconFile).value_or(""), "ink"_a = SvgColor(theme::ink),
                  "softInk"_a = SvgColor(theme::softInk), "name"_a = Translate(name),
                  "firstLine"_a = reason.substr(0, lineEnd), "secondLine"_a = reason.substr(lineEnd))));
}

Object& RowList(Object& contents, std::string name) {
  return MakeColumn(contents.AddChild(std::move(name)), 0, {.top = 10}).Owner();
}

void BuildPermissionNotice(Object& object) {
  const TextStyle heading{theme::bodySize, theme::deepBerry, TextAlign::Left};
  auto& notice = object.Add<ObPermissionNotice>();
  MakeCanvas(object, theme::layer::popup);
  MakeBackdrop(object);
  Object& dialog = Dialog(object, "dialog");
  notice.noticeImage = Art(dialog, "noticeImage", Sized(0, 140), "Art/pomberry").Owner();
  notice.noticeText = Prose(dialog, "noticeText", Translations().AppName());
  Prose(dialog, "title", Translate("permission_notice_title"), {theme::titleSize});

  ScrollView& list = Scroller(dialog, "list", {}, Axis::Vertical);
  list.Owner().Add<ContentHeightFitter>().maxHeight = 660;
  // The assignment yields the notice's own member, so one line stores the list's content and names
  // it for the rows below.
  Object& contents = *(notice.contents = list.content);
  MakeColumn(contents, 0).fitsContent = true;
  Prose(contents, "Required_title", Translate("permission_required"), heading);
  notice.requiredList = RowList(contents, "requiredList");
  Prose(contents, "Optional_title", Translate("permission_optional"), heading);
  // The column has no spacing of its own, so this empty child makes the gap under the heading.
  contents.AddChild("Optional_offset", Sized(0, 8));
  Prose(contents, "Optional_desc", Translate("permission_optional_desc"),
        {theme::smallSize, theme::softInk, TextAlign::Left});
  notice.optionalList = RowList(contents, "optionalList");

  notice.button =
      Clicking(PillButton(dialog, "button", Sized(0, theme::target), Translate("alert_button_ok")));
}

}  // namespace

void RegisterPermissionNotice() {
  ProvideTemplate(ObPermissionNotice::path, "PermissionCanvas", BuildPermissionNotice);
  for (std::size_t row = 0; row < rowLooks.size(); ++row) {
    // Looks and picture names are paired by index alone, so a change of order in one needs the
    // same in the other. A list shorter than the looks makes at() throw.
    const std::string name = ObPermissionNotice::lstPermissionImage.at(row);
    // Name and row are captured by value, so the function does not depend on the loop's variables
    // once it is handed over.
    Resources().Provide<Sprite>("PermissionNotice/Images/" + name,
                                [name, row] { return DrawRow(name, rowLooks[row]); });
  }
}

}  // namespace scenes
