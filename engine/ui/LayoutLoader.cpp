/*
 * Turns JSON layout files into widget trees. A file is parsed once and its document kept in a
 * shared map, while each load walks the document again with a new Builder. The Builder first
 * registers the listed atlases, then goes down from the root: it creates a widget by type, applies
 * the common fields, then builds and attaches the children. Typed readers log a field of the wrong
 * kind and return a fallback, so one bad field does not stop the load.
 */
#include "engine/ui/LayoutLoader.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/BitmapTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"

namespace engine::ui {

using nlohmann::json;

namespace {
// The map is a local static, so it is created on first use and then shared by every load.
std::unordered_map<std::string, std::shared_ptr<const json>>& parsedFiles() {
  static std::unordered_map<std::string, std::shared_ptr<const json>> files;
  return files;
}

// Keeps the trailing slash so that a name can be appended directly: "ui/menu.json" gives "ui/",
// and "menu.json" gives an empty folder.
std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Nesting deeper than any real screen only comes from a damaged file.
constexpr int kMaxDepth = 64;
}  // namespace

// Reads one file's widgets; every complaint names the file and the widget.
class LayoutLoader::Builder {
 public:
  explicit Builder(const std::string& file) : file_(file), folder_(folderOf(file)) {}

  Widget* build(const json& node, int depth) {
    if (!node.is_object()) {
      complain("", "a widget entry is not an object");
      return nullptr;
    }
    name_ = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
    // The root has depth 0, so widgets at depths 0 to 64 are built and one at 65 is dropped with
    // everything below it. The name is read first so that this message can include it.
    if (depth > kMaxDepth) {
      complain(name_, "widgets nested too deep");
      return nullptr;
    }
    if (!node.contains("type")) {
      complain(name_, "has no \"type\"");
      return nullptr;
    }
    // A type that is not text is logged by the reader and comes back empty, so it then ends as an
    // unknown type too.
    std::string type = text(node, "type", "");
    Widget* widget = create(type, node);
    if (!widget) {
      complain(name_, "has unknown type \"" + type + "\"");
      return nullptr;
    }
    // Must run before the children are built: each nested build call overwrites name_, which this
    // step uses both as the widget's name and in its messages.
    common(widget, node);
    if (node.contains("children")) {
      if (!node["children"].is_array()) {
        complain(name_, "\"children\" is not a list");
      } else {
        for (const json& child : node["children"]) {
          Widget* built = build(child, depth + 1);
          // A child that could not be built is skipped, and its siblings still load.
          if (built) widget->addChild(built);
        }
      }
    }
    return widget;
  }

  void loadAtlases(const json& root) {
    if (!root.contains("atlases")) return;
    if (!root["atlases"].is_array()) {
      complain("", "\"atlases\" is not a list");
      return;
    }
    for (const json& atlas : root["atlases"]) {
      // name_ is still empty at this stage, so a complaint from the reader names only the file.
      std::string plist = atlas.is_object() ? text(atlas, "plist", "") : "";
      if (plist.empty()) {
        complain("", "an atlas entry has no \"plist\"");
        continue;
      }
      std::string texture = text(atlas, "texture", "");
      SpriteFrameCache::getInstance()->addSpriteFramesWithFile(resolve(plist),
                                                               texture.empty() ? "" : resolve(texture));
    }
  }

  void complain(const std::string& widget, const std::string& what) const {
    if (widget.empty())
      engine::log("LayoutLoader: \"%s\": %s", file_.c_str(), what.c_str());
    else
      engine::log("LayoutLoader: \"%s\": widget \"%s\" %s", file_.c_str(), widget.c_str(), what.c_str());
  }

 private:
  // Names are looked up beside the layout first, then from the resource root.
  std::string resolve(const std::string& name) const {
    // For a layout in "ui/", the name "a.png" becomes "ui/a.png" if that can be found, and
    // otherwise stays "a.png". With no folder both places are the same, so the lookup is skipped.
    if (name.empty() || folder_.empty()) return name;
    std::string beside = folder_ + name;
    // Pictures named ".pvr.ccz" exist only as their ".png".
    bool found =
        FileUtils::getInstance()->isFileExist(beside) || !TextureCache::resolvePicturePath(beside).empty();
    return found ? beside : name;
  }

  std::string text(const json& node, const char* key, const std::string& fallback) const {
    if (!node.contains(key)) return fallback;
    if (!node[key].is_string()) {
      complain(name_, std::string("field \"") + key + "\" is not text");
      return fallback;
    }
    return node[key].get<std::string>();
  }

  float number(const json& node, const char* key, float fallback) const {
    // The fallback is returned as given; only values read from the file are bounded, so 1e9
    // becomes 1e7.
    if (!node.contains(key)) return fallback;
    if (!node[key].is_number()) {
      complain(name_, std::string("field \"") + key + "\" is not a number");
      return fallback;
    }
    // Bounded so that integer fields convert safely whatever the file says.
    return std::clamp(node[key].get<float>(), -1e7f, 1e7f);
  }

  bool flag(const json& node, const char* key, bool fallback) const {
    if (!node.contains(key)) return fallback;
    if (!node[key].is_boolean()) {
      complain(name_, std::string("field \"") + key + "\" is not true/false");
      return fallback;
    }
    return node[key].get<bool>();
  }

  // [r, g, b] or [r, g, b, a], each 0-255.
  bool color(const json& node, const char* key, Color4B& out) const {
    // A missing key returns false silently and a malformed one is logged first; in both cases the
    // caller's colour is left untouched.
    if (!node.contains(key)) return false;
    const json& v = node[key];
    bool ok = v.is_array() && (v.size() == 3 || v.size() == 4);
    // The integer test comes before the comparisons, so text or a fraction such as 12.5 is
    // rejected by kind. The loop stops at the first bad entry.
    for (size_t i = 0; ok && i < v.size(); ++i) ok = v[i].is_number_integer() && v[i] >= 0 && v[i] <= 255;
    if (!ok) {
      complain(name_, std::string("field \"") + key + "\" is not a colour [r, g, b(, a)]");
      return false;
    }
    // Three entries mean fully opaque: [255, 128, 0] gets an alpha of 255.
    out = Color4B(v[0].get<uint8_t>(), v[1].get<uint8_t>(), v[2].get<uint8_t>(),
                  v.size() == 4 ? v[3].get<uint8_t>() : 255);
    return true;
  }

  TextureSource source(const json& node, const char* key) const {
    std::string s = text(node, key, "file");
    if (s == "frame") return TextureSource::Frame;
    // An unknown word is logged and then treated like "file".
    if (s != "file") complain(name_, std::string("field \"") + key + "\" is neither \"file\" nor \"frame\"");
    return TextureSource::File;
  }

  std::string picture(const json& node, const char* key, TextureSource src) const {
    std::string name = text(node, key, "");
    // Frame names are keys and not paths, so they are passed on without the folder lookup.
    return src == TextureSource::Frame ? name : resolve(name);
  }

  Widget* create(const std::string& type, const json& node) {
    if (type == "Widget") return Widget::create();
    if (type == "Panel") {
      Panel* panel = Panel::create();
      Color4B c;
      // Called only for a valid colour, because the setter also marks the panel as having a
      // background colour.
      if (color(node, "backgroundColor", c)) panel->setBackgroundColor(c);
      TextureSource src = source(node, "backgroundImageSource");
      std::string image = picture(node, "backgroundImage", src);
      if (!image.empty()) panel->setBackgroundImage(image, src);
      panel->setClippingEnabled(flag(node, "clipping", false));
      return panel;
    }
    if (type == "ImageView") {
      TextureSource src = source(node, "imageSource");
      ImageView* view = ImageView::create(picture(node, "image", src), src);
      // The view has already taken the picture's size by now, and switching stretching on keeps
      // that size until another one is set.
      view->setStretchToSize(flag(node, "stretch", false));
      return view;
    }
    if (type == "Button") {
      TextureSource src = source(node, "imageSource");
      Button* button = Button::create(picture(node, "normal", src), picture(node, "pressed", src),
                                      picture(node, "disabled", src), src);
      button->setTitleFontName(text(node, "titleFontName", "Helvetica"));
      button->setTitleFontSize(number(node, "titleFontSize", 14));
      Color4B c;
      if (color(node, "titleColor", c)) button->setTitleColor(Color3B(c.r, c.g, c.b));
      button->setTitleText(text(node, "title", ""));
      return button;
    }
    if (type == "TextLabel") {
      TextLabel* label = TextLabel::create();
      label->setFontName(text(node, "fontName", "Helvetica"));
      label->setFontSize(number(node, "fontSize", 20));
      float w = number(node, "areaWidth", 0), h = number(node, "areaHeight", 0);
      // One positive dimension is enough to set an area; a missing one is passed as 0.
      if (w > 0 || h > 0) label->setTextAreaSize(Size(w, h));
      label->setTextHorizontalAlignment(hAlign(text(node, "hAlign", "left")));
      label->setTextVerticalAlignment(vAlign(text(node, "vAlign", "top")));
      Color4B stroke;
      if (color(node, "strokeColor", stroke))
        label->enableStroke(Color3B(stroke.r, stroke.g, stroke.b), number(node, "strokeSize", 1));
      label->setText(text(node, "text", ""));
      return label;
    }
    if (type == "BitmapLabel") {
      std::string font = text(node, "font", "");
      if (font.empty()) complain(name_, "has no \"font\"");
      return BitmapTextLabel::create(text(node, "text", ""), resolve(font));
    }
    if (type == "ScrollView") {
      ScrollView* view = ScrollView::create();
      // "vertical" sets nothing and leaves the view's initial direction, which is also what an
      // unknown word gets after its message.
      std::string d = text(node, "direction", "vertical");
      if (d == "horizontal")
        view->setDirection(ScrollView::Direction::Horizontal);
      else if (d == "both")
        view->setDirection(ScrollView::Direction::Both);
      else if (d == "none")
        view->setDirection(ScrollView::Direction::None);
      else if (d != "vertical")
        complain(name_, "has unknown direction \"" + d + "\"");
      return view;
    }
    // Tells build that the type is unknown; build logs it and leaves the widget out.
    return nullptr;
  }

  TextAlignment hAlign(const std::string& s) const {
    if (s == "center") return TextAlignment::Center;
    if (s == "right") return TextAlignment::Right;
    if (s != "left") complain(name_, "has unknown hAlign \"" + s + "\"");
    return TextAlignment::Left;
  }

  VerticalTextAlignment vAlign(const std::string& s) const {
    if (s == "center") return VerticalTextAlignment::Center;
    if (s == "bottom") return VerticalTextAlignment::Bottom;
    if (s != "top") complain(name_, "has unknown vAlign \"" + s + "\"");
    return VerticalTextAlignment::Top;
  }

  void common(Widget* w, const json& node) {
    w->setName(name_);
    // A float holds every whole number up to 16777216 exactly, and values are bounded to 10000000,
    // so whole tags within the bound survive the conversion. Fractions are cut: 2.7 becomes 2.
    w->setTag(static_cast<int>(number(node, "tag", static_cast<float>(Node::kInvalidTag))));
    // One key is enough to resize, with the other side taken from the current size. Without either
    // key the widget keeps the size it got on creation.
    if (node.contains("width") || node.contains("height"))
      w->setSize(
          Size(number(node, "width", w->getSize().width), number(node, "height", w->getSize().height)));
    // Comes after the view's own size is set, because that size is both the default for the inner
    // one and its lower limit.
    if (auto* scroll = dynamic_cast<ScrollView*>(w))
      scroll->setInnerContainerSize(Size(number(node, "innerWidth", w->getSize().width),
                                         number(node, "innerHeight", w->getSize().height)));
    // The default is the widget's own anchor, since types differ: panels and scroll views set
    // theirs to (0, 0) in init.
    w->setAnchorPoint(
        Vec2(number(node, "anchorX", w->getAnchorPoint().x), number(node, "anchorY", w->getAnchorPoint().y)));
    w->setPosition(Vec2(number(node, "x", 0), number(node, "y", 0)));
    w->setScaleX(number(node, "scaleX", 1));
    w->setScaleY(number(node, "scaleY", 1));
    w->setRotation(number(node, "rotation", 0));
    w->setVisible(flag(node, "visible", true));
    // Falls back to the widget's present state because buttons and scroll views switch touches on
    // in init; a fixed false would turn them off.
    w->setTouchEnabled(flag(node, "touchEnabled", w->isTouchEnabled()));
    w->setEnabled(flag(node, "enabled", true));
    w->setBright(flag(node, "bright", true));
    w->setZOrder(static_cast<int>(number(node, "zOrder", 0)));
    Color4B c;
    if (color(node, "color", c)) w->setColor(Color3B(c.r, c.g, c.b));
    float opacity = number(node, "opacity", 255);
    // The clamp keeps the value within what a byte can hold: 300 becomes 255 and -5 becomes 0.
    w->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
  }

  std::string file_, folder_;
  std::string name_;  // the widget being read, for messages
};

Widget* LayoutLoader::load(const std::string& file) {
  auto& cache = parsedFiles();
  std::shared_ptr<const json> doc;
  auto it = cache.find(file);
  // A kept document is used without looking at the file again, so a changed file shows up only
  // after purgeCache.
  if (it != cache.end()) {
    doc = it->second;
  } else {
    std::string bytes = FileUtils::getInstance()->getStringFromFile(file);
    if (bytes.empty()) {
      engine::log("LayoutLoader: \"%s\" is missing or empty", file.c_str());
      return nullptr;
    }
    // With exceptions switched off, the parser reports bad input through a discarded value, which
    // is tested next.
    json parsed = json::parse(bytes, nullptr, false);
    if (parsed.is_discarded()) {
      engine::log("LayoutLoader: \"%s\" is not valid JSON", file.c_str());
      return nullptr;
    }
    // The document is const because later loads share it. The local pointer also keeps it alive if
    // the map is cleared during the build.
    doc = std::make_shared<const json>(std::move(parsed));
    // Reached only after a successful parse, so a file that failed is read again on the next load.
    cache[file] = doc;
  }
  return build(*doc, file);
}

Widget* LayoutLoader::loadFromText(const std::string& text, const std::string& name) {
  json parsed = json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    engine::log("LayoutLoader: \"%s\" is not valid JSON", name.c_str());
    return nullptr;
  }
  return build(parsed, name);
}

Widget* LayoutLoader::build(const json& doc, const std::string& file) {
  Builder builder(file);
  if (!doc.is_object() || !doc.contains("root")) {
    builder.complain("", "has no \"root\" widget");
    return nullptr;
  }
  // Runs on every load, even from a kept document, and before the widgets so that their frame
  // names can already be registered.
  builder.loadAtlases(doc);
  return builder.build(doc["root"], 0);
}

TouchGroup* LayoutLoader::loadGroup(const std::string& file, int priority, bool rootTakesTouches) {
  Widget* tree = load(file);
  if (!tree) return nullptr;
  TouchGroup* group = TouchGroup::create();
  group->setTouchPriority(priority);
  // The argument can only add touch handling: false keeps whatever the layout or the widget type
  // chose.
  tree->setTouchEnabled(rootTakesTouches || tree->isTouchEnabled());
  group->addWidget(tree);
  return group;
}

// Trees already built are unaffected, as they hold no reference to the parsed documents.
void LayoutLoader::purgeCache() { parsedFiles().clear(); }

}  // namespace engine::ui
