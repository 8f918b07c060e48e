#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace core::frame {

/// A colour as red, green and blue.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kBlack{0, 0, 0};

/// A canvas font: face name, size in points, bold and underline.
struct CanvasFont {
    std::string name = "Tahoma";
    double sizePt = 8.25;
    bool bold = false;
    bool underline = false;
    friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

/// The character cell of a font: the width of one character column (for a
/// fixed-pitch face its advance, for the others the average character width)
/// and the height of one printed line, both in twips.
struct FontCell {
    double columnWidthTwips = 0;
    double lineHeightTwips = 0;
    friend bool operator==(const FontCell&, const FontCell&) = default;
};

/// Measures a text as the window draws it. The gui supplies one, so that
/// the record knows where a proportional text really ends.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    /// The advance of `utf8` printed in `font`, twips.
    virtual double AdvanceTwips(const CanvasFont& font, std::string_view utf8) const = 0;
};

/// Font measures for laying out printed text, without a windowing system.
/// "Courier New", "Tahoma" and "Arial" (any size) come from a built-in table
/// of face proportions taken at 96 dpi with whole-pixel rounding, so
/// "Courier New" 8.25 has 105-twip columns and 210-twip lines; any other
/// name is measured as "Tahoma". Names compare without regard to case.
/// Calibrate() replaces the cell of one face and size (the gui may measure the
/// faces it really draws with). The fixed-pitch face's text width is its
/// characters (UTF-8 code points) times the column width, exactly; a
/// proportional face's is the text measure's where one is set, else the same
/// count, an estimate.
class FontMetrics {
public:
    FontCell Cell(const CanvasFont& font) const;
    double TextWidthTwips(const CanvasFont& font, std::string_view utf8) const;
    /// Ignored unless both measures are finite and positive.
    void Calibrate(std::string_view name, double sizePt, FontCell cell);
    /// Whether the face prints in exact columns ("Courier New").
    static bool FixedPitch(const CanvasFont& font);
    void SetTextMeasure(std::shared_ptr<const TextMeasure> measure) { measure_ = std::move(measure); }

private:
    struct Calibration {
        std::string name;
        double sizePt;
        FontCell cell;
    };
    std::vector<Calibration> calibrations_;
    std::shared_ptr<const TextMeasure> measure_;
};

/// Number of UTF-8 code points of a text (the degree sign counts as one).
std::size_t CharacterCount(std::string_view utf8);

/// Line styles of the drawing operations. Transparent draws nothing but still
/// moves the current position (diagrams place labels that way).
enum class DrawStyle { Solid, Dash, Dot, DashDot, DashDotDot, Transparent };

/// How circles are filled: not at all (the default) or solid in the fill colour.
enum class FillStyle { Transparent, Solid };

/// One item of a print statement.
struct PrintItem {
    enum class Kind { Text, Number, Tab, Spc };
    Kind kind = Kind::Text;
    std::string text;   ///< Kind::Text
    double value = 0;   ///< Kind::Number
    int count = 0;      ///< Kind::Tab: column; Kind::Spc: blanks

    PrintItem() = default;
    PrintItem(std::string t) : text(std::move(t)) {}
    PrintItem(std::string_view t) : text(t) {}
    PrintItem(const char* t) : text(t) {}
};

/// A text printed as it is (numbers formatted by a pattern are texts:
/// FormatNumber(x, "00.0")).
inline PrintItem Text(std::string_view text) { return PrintItem(text); }
/// A number printed without a pattern: its plain text (a blank or "-" in
/// front, see PlainNumberText) with the user's decimal separator and one
/// trailing blank. A non-finite value prints nothing.
PrintItem Num(double value);
/// Move to character column n of the current font, counted from 1 at the left
/// edge; when the position (where the text before really ends) is already
/// past that column, to column n of the next line. n below 1 counts as 1.
PrintItem Tab(int column);
/// n blanks from the position (n below 0 counts as 0).
PrintItem Spc(int count);

/// How a print statement ends.
enum class LineEnd {
    NewLine,   ///< x back to the left edge, y one line of the current font lower
    Continue,  ///< the next statement goes on from where this one stopped
};

/// Recorded operations, all in twips of the canvas (origin top left, y down)
/// whatever user scale was in force when they were made.
struct CanvasText {
    double xTwips = 0;  ///< left edge of the text
    double yTwips = 0;  ///< top of the text's line
    std::string text;   ///< UTF-8
    CanvasFont font;
    Rgb colour;
    double widthTwips = 0;  ///< its advance: where the print position went on
};
struct CanvasLine {
    double x1Twips = 0, y1Twips = 0, x2Twips = 0, y2Twips = 0;
    Rgb colour;
    DrawStyle style = DrawStyle::Solid;
    int widthPixels = 1;
    friend bool operator==(const CanvasLine&, const CanvasLine&) = default;
};
/// A circle (radii equal) or an ellipse with axes along x and y, or an arc of
/// one. Angles are degrees as seen on the surface: 0 toward the right edge,
/// counterclockwise; an outline of spanDeg 360 is the whole ellipse.
struct CanvasEllipse {
    double centreXTwips = 0, centreYTwips = 0;
    double radiusXTwips = 0, radiusYTwips = 0;
    Rgb colour;
    DrawStyle style = DrawStyle::Solid;
    int widthPixels = 1;
    double startDeg = 0;   ///< where the outline starts, 0 <= startDeg < 360
    double spanDeg = 360;  ///< counterclockwise extent, 0 < spanDeg <= 360
    bool filled = false;   ///< inside painted in fillColour (whole ellipses only)
    Rgb fillColour;
    friend bool operator==(const CanvasEllipse&, const CanvasEllipse&) = default;
};
using CanvasOp = std::variant<CanvasText, CanvasLine, CanvasEllipse>;

/// One printed line read back: the text items of one y placed at their
/// character columns (blanks between them, trailing blanks removed); a text
/// printed straight after another follows it directly, and one printed right
/// of where another really ends never reads over its characters.
struct TextLine {
    double yTwips = 0;
    std::string text;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

/// A window's drawing surface as a record: text printed at a print position,
/// lines and circles in a scale. Replayed by the gui on every repaint, so
/// everything stays until Clear(). Deterministic: no windowing system, font
/// measures from FontMetrics. Non-finite coordinates are refused (the
/// operation is skipped and reports false), so the record never holds a NaN.
class Canvas {
public:
    /// widthTwips x heightTwips: the client area, which a user scale maps onto.
    explicit Canvas(double widthTwips = 0, double heightTwips = 0, FontMetrics metrics = {});

    /// Resizes the client area (refused unless both are finite and >= 0). A
    /// user scale keeps its corners and so stretches with the area.
    bool SetSize(double widthTwips, double heightTwips);
    double WidthTwips() const { return widthTwips_; }
    double HeightTwips() const { return heightTwips_; }
    const FontMetrics& Metrics() const { return metrics_; }
    void SetMetrics(FontMetrics metrics)
    {
        metrics_ = std::move(metrics);
        ++revision_;
    }
    /// Measures the texts printed from now on; what is recorded stays as it
    /// is, and so does the revision.
    void SetTextMeasure(std::shared_ptr<const TextMeasure> measure) { metrics_.SetTextMeasure(std::move(measure)); }

    /// Erases all text and drawings and puts the print position at x = 0,
    /// y = 0 of the current scale. Font, colour, style and scale stay.
    void Clear();

    // --- Font and colour: in force for later prints until changed.
    /// Refused (false, nothing changes) unless the size is finite and within
    /// 1 ... 2048 points and the name is not empty.
    bool SetFont(const CanvasFont& font);
    bool SetFontName(std::string_view name);
    bool SetFontSize(double sizePt);
    void SetFontBold(bool bold) { font_.bold = bold; }
    void SetFontUnderline(bool underline) { font_.underline = underline; }
    const CanvasFont& Font() const { return font_; }
    void SetForeColour(Rgb colour) { foreColour_ = colour; }
    Rgb ForeColour() const { return foreColour_; }

    /// Column width and line height of the current font, twips.
    FontCell Cell() const { return metrics_.Cell(font_); }

    // --- Print position, in the units of the current scale.
    double CurrentX() const;
    double CurrentY() const;
    /// Non-finite values are ignored.
    void SetCurrentX(double x);
    void SetCurrentY(double y);
    double CurrentXTwips() const { return xTwips_; }
    double CurrentYTwips() const { return yTwips_; }

    /// One print statement: the items left to right from the print position.
    void Print(std::initializer_list<PrintItem> items, LineEnd end = LineEnd::NewLine);
    void Print(std::span<const PrintItem> items, LineEnd end = LineEnd::NewLine);

    // --- Scale.
    /// A user scale: the client area's left edge is x = left, its top y = top,
    /// its width `width` and height `height` units; a negative height makes y
    /// grow upwards. Refused (false, scale unchanged) when a value is not
    /// finite, width or height is zero, or the client area has no size.
    bool SetScale(double left, double top, double width, double height);
    /// The same by the corners: (x1, y1) top left, (x2, y2) bottom right.
    bool SetScaleCorners(double x1, double y1, double x2, double y2);
    /// Back to twips with the origin at the top left.
    void ResetScale();
    bool HasUserScale() const { return userScale_; }
    double ScaleLeft() const { return userScale_ ? scaleLeft_ : 0; }
    double ScaleTop() const { return userScale_ ? scaleTop_ : 0; }
    double ScaleWidth() const { return userScale_ ? scaleWidth_ : widthTwips_; }
    double ScaleHeight() const { return userScale_ ? scaleHeight_ : heightTwips_; }

    // --- Drawing, coordinates in the current scale.
    void SetDrawStyle(DrawStyle style) { drawStyle_ = style; }
    DrawStyle GetDrawStyle() const { return drawStyle_; }
    /// Line width in pixels, held within 1 ... 1000.
    void SetDrawWidth(int pixels);
    int DrawWidth() const { return drawWidth_; }
    /// Filling of the circles drawn from now on (arcs are never filled).
    void SetFillStyle(FillStyle style) { fillStyle_ = style; }
    FillStyle GetFillStyle() const { return fillStyle_; }
    void SetFillColour(Rgb colour) { fillColour_ = colour; }
    Rgb FillColour() const { return fillColour_; }

    /// A line in the fore colour or the given one; the current position moves
    /// to (x2, y2). False (nothing recorded, position unchanged) when a
    /// coordinate is not finite. The transparent style records nothing but
    /// still moves the position.
    bool Line(double x1, double y1, double x2, double y2);
    bool Line(double x1, double y1, double x2, double y2, Rgb colour);
    /// A line from the current position.
    bool LineTo(double x2, double y2);
    bool LineTo(double x2, double y2, Rgb colour);
    /// A circle of radius r (units of the x scale) around (x, y); the current
    /// position moves to the centre. aspect is height / width: below 1, r is
    /// the horizontal radius; above 1, r is the vertical one. False (nothing
    /// recorded) for a non-finite value or an aspect that is not positive.
    bool Circle(double x, double y, double r);
    bool Circle(double x, double y, double r, Rgb colour, double aspect = 1.0);
    /// An arc of the circle of radius r about (x, y), from angle startRad to
    /// endRad (radians from the +x axis toward +y of the current scale, so
    /// counterclockwise on the surface when y grows upwards), in the direction
    /// of growing angle: an end below the start runs on through 2 pi. Equal
    /// angles (after folding into one turn) draw the whole circle. The current
    /// position moves to the centre; the arc is not filled. False (nothing
    /// recorded) for a non-finite value.
    bool Arc(double x, double y, double r, double startRad, double endRad, Rgb colour);

    // --- Read-back.
    const std::vector<CanvasOp>& Ops() const { return ops_; }
    /// Grows with every change of what a replay draws (an operation recorded,
    /// a Clear, new font metrics) and with nothing else, so a replay can keep
    /// what it prepared while the revision stands. A copy takes its source's.
    std::uint64_t Revision() const { return revision_; }
    std::vector<CanvasText> Texts() const;
    std::vector<CanvasLine> Lines() const;
    std::vector<CanvasEllipse> Ellipses() const;
    /// The printed text as lines, top to bottom: each item of one y is placed
    /// at character column x / (its font's column width), rounded, or, where
    /// it starts at the end of the line's item before, straight after that
    /// one's characters, or, where it starts right of that end but its column
    /// falls on that one's characters (narrow letters count past their real
    /// end), after them, with blanks for the gap (its width / column width,
    /// rounded); a later item overwrites an earlier one where they meet.
    /// Exact for fixed-pitch fonts, which the work forms use.
    std::vector<TextLine> TextLines() const;

    /// Columns beyond this are held here (Tab, Spc and the read-back), so a
    /// wild column number cannot make a huge line.
    static constexpr int kMaxColumn = 1000;

private:
    double ToTwipsX(double x) const;
    double ToTwipsY(double y) const;
    double FactorX() const;
    double FactorY() const;
    void NextLine();
    void Add(CanvasOp op);
    void PrintText(const std::string& text);
    bool RecordLine(double x1, double y1, double x2, double y2, Rgb colour);

    double widthTwips_ = 0;
    double heightTwips_ = 0;
    FontMetrics metrics_;
    CanvasFont font_;
    Rgb foreColour_ = kBlack;
    double xTwips_ = 0;
    double yTwips_ = 0;
    bool userScale_ = false;
    double scaleLeft_ = 0;
    double scaleTop_ = 0;
    double scaleWidth_ = 1;
    double scaleHeight_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    int drawWidth_ = 1;
    FillStyle fillStyle_ = FillStyle::Transparent;
    Rgb fillColour_ = kBlack;
    std::vector<CanvasOp> ops_;
    std::uint64_t revision_ = 0;
};

} // namespace core::frame
