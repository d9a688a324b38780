// The colors and the few extra rules of each theme; themes.cpp turns them into a palette and a sheet.
#include "app/theme_looks.h"

namespace {

// Thin bands of color, for the striped theme: the gradient repeats every `span` of the widget's size
// (a fraction, so the band is about three pixels on the bars it is used on).
#define PIGMENTRA_BANDS(direction, span, light, dark)                                                        \
  "qlineargradient(spread:repeat, x1:0, y1:0, " direction ":" span ", stop:0 " light ", stop:0.5 " light     \
  ", stop:0.5001 " dark ", stop:1 " dark ")"

// A tab with a line of accent color along its outer edge, drawn by the background so the tab keeps its
// size: `edge` is the line's share of the tab's height.
#define PIGMENTRA_EDGE_TOP(accent, edge, fill)                                                               \
  "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 " accent ", stop:" edge " " accent ", stop:" edge          \
  "01 " fill ", stop:1 " fill ")"
#define PIGMENTRA_EDGE_BOTTOM(accent, edge, fill)                                                            \
  "qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0 " accent ", stop:" edge " " accent ", stop:" edge          \
  "01 " fill ", stop:1 " fill ")"

// Menu order: "Default" first, the others by name.
const std::array<ThemeLook, 6> Looks = {{
    // Brushed cool metal: steel greys with a sheen across every bar, crisp dark edges, steel-blue selection.
    {.Name = "Aluminum",
     .Window = "#D5D9DE",
     .Base = "#FBFCFD",
     .Text = "#1B232C",
     .Button = "#D9DDE2",
     .Highlight = "#4F6F94",
     .HighlightedText = "#FFFFFF",
     .Disabled = "#7F8892",
     .BarTop = "#F4F6F8",
     .BarBottom = "#B4BCC6",
     .BarBorder = "#6E7884",
     .StatusTop = "#E6E9EC",
     .StatusBottom = "#BAC1C9",
     .MenuBackground = "#F2F4F6",
     .MenuBorder = "#69737F",
     .MenuSeparator = "#C2C8CF",
     .HoverTop = "#E4ECF5",
     .HoverBottom = "#C0D0E2",
     .HoverBorder = "#56769B",
     .HoverText = "#0D141B",
     .PressedFill = "#A9BBD0",
     .ButtonTop = "#FBFCFD",
     .ButtonBottom = "#C3C9D1",
     .ButtonBorder = "#707A86",
     .TabTop = "#F1F3F5",
     .TabBottom = "#C6CCD4",
     .TabSelected = "#CED3DF",
     .DockTitle = "#C9CFD7",
     .FrameBorder = "#7C8692",
     .Accent = "#3E6690",
     .ToolTip = "#F4F6F8",
     .Dark = false,
     .Extra =
         "QMenuBar, QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F9FA,"
         " stop:0.45 #E2E6EA, stop:0.55 #D2D7DD, stop:1 #B9C0C9); }"
         " QStatusBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E9ECEF, stop:0.5 #D6DBE0,"
         " stop:1 #BFC6CE); }"
         " QMenuBar::item:selected, QMenuBar::item:pressed, QMenu::item:selected"
         " { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6A89AE, stop:1 #45688E);"
         " color: #FFFFFF; }"
         " QDockWidget::title, DockTitleBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
         " stop:0 #EEF0F3, stop:0.5 #D3D8DE, stop:1 #B5BDC7); border: 1px solid #6E7884; }"
         " QTabBar::tab:selected { border-color: #5E6975; }"},
    // Soft warm pastels: cream turning to lavender, round tabs and buttons.
    {.Name = "Dream",
     .Window = "#FBF4EA",
     .Base = "#FFFDF9",
     .Text = "#463A5A",
     .Button = "#F4EAF4",
     .Highlight = "#8C6FCB",
     .HighlightedText = "#FFFFFF",
     .Disabled = "#A398B2",
     .BarTop = "#FFF9F0",
     .BarBottom = "#F0E4F5",
     .BarBorder = "#D6C6E6",
     .StatusTop = "#F6EEF7",
     .StatusBottom = "#FBF4EA",
     .MenuBackground = "#FFFCF7",
     .MenuBorder = "#C8B4E2",
     .MenuSeparator = "#EDE2F4",
     .HoverTop = "#FBEFF8",
     .HoverBottom = "#EEDDF8",
     .HoverBorder = "#B89EE0",
     .HoverText = "#3A2D52",
     .PressedFill = "#E2CFF6",
     .ButtonTop = "#FFFFFF",
     .ButtonBottom = "#F1E5F7",
     .ButtonBorder = "#C9B5E1",
     .TabTop = "#FFFDF8",
     .TabBottom = "#F1E6F6",
     .TabSelected = "#FFFCE7",
     .DockTitle = "#F3E8F7",
     .FrameBorder = "#D6C6E6",
     .Accent = "#9B7FD6",
     .ToolTip = "#FFF8EC",
     .Dark = false,
     .Extra =
         "QMenuBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #FFF3E4, stop:0.55 #FCEEF5,"
         " stop:1 #ECE1FB); }"
         " QToolBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #FFF9F0, stop:1 #F3E9FC); }"
         " QStatusBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #FFF3E4, stop:1 #ECE1FB); "
         "}"
         " QMenuBar::item:selected, QMenu::item:selected { background: #E9DAF8; color: #3A2D52;"
         " border-radius: 4px; }"
         " QTabBar::tab:top { border-top-left-radius: 7px; border-top-right-radius: 7px; }"
         " QTabBar::tab:bottom { border-bottom-left-radius: 7px; border-bottom-right-radius: 7px; }"
         " QTabBar::tab:selected { border-color: #B89EE0; color: #6A4FB0; }"
         " QPushButton { border-radius: 5px; } QToolButton, QComboBox { border-radius: 6px; }"
         " QDockWidget::title, DockTitleBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
         " stop:0 #FDF0E6, stop:1 #ECE0FA); border: 1px solid #DCCDEB; border-radius: 4px; }"},
    // Dark and quiet: charcoal surfaces, warm light text, a gold accent on what is selected.
    {.Name = "Monai",
     .Window = "#2D2F34",
     .Base = "#1F2024",
     .Text = "#E7E4DF",
     .Button = "#3A3C42",
     .Highlight = "#D1A24E",
     .HighlightedText = "#1A1A1C",
     .Disabled = "#80848C",
     .BarTop = "#3C3F45",
     .BarBottom = "#2B2D32",
     .BarBorder = "#141517",
     .StatusTop = "#34363B",
     .StatusBottom = "#26282C",
     .MenuBackground = "#2A2C30",
     .MenuBorder = "#0F1012",
     .MenuSeparator = "#45484F",
     .HoverTop = "#4D4435",
     .HoverBottom = "#433B2E",
     .HoverBorder = "#D1A24E",
     .HoverText = "#FFF7E8",
     .PressedFill = "#5A4A2C",
     .ButtonTop = "#4A4D54",
     .ButtonBottom = "#36383E",
     .ButtonBorder = "#151619",
     .TabTop = "#3A3C42",
     .TabBottom = "#303237",
     .TabSelected = "#2D2F34",
     .DockTitle = "#25272B",
     .FrameBorder = "#17181B",
     .Accent = "#D1A24E",
     .ToolTip = "#3A3C42",
     .Dark = true,
     .Extra =
         "QMenuBar { border-bottom: 1px solid #D1A24E; }"
         " QMenuBar::item:selected, QMenu::item:selected { background: #D1A24E; color: #1A1A1C; }"
         " QMenuBar::item:pressed { background: #2A2C30; color: #F2C46E; }"
         " QComboBox::drop-down { background: #D1A24E; }"
         " QComboBox::down-arrow { image: url(:/icons/png/menu-arrow-16.png); width: 8px; height: 8px; }"
         " QTabBar::tab:!selected { color: #B8B4AD; }"
         " QTabBar::tab:selected { color: #F2C46E; }"
         " QTabBar::tab:selected:top { background: " PIGMENTRA_EDGE_TOP(
             "#D1A24E", "0.1",
             "#2D2F34") "; }"
                        " QTabBar::tab:selected:bottom { background: " PIGMENTRA_EDGE_BOTTOM(
                            "#D1A24E", "0.1", "#2D2F34") "; }"
                                                         " QDockWidget::title, DockTitleBar { background: "
                                                         "qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                                                         " stop:0 #23252A, stop:1 #34363C); border: 1px "
                                                         "solid #141517; color: #E7E4DF; }"},
    // Flat and modern: plain light greys without gradients, square corners, a strong blue for selection.
    {.Name = "Relifer",
     .Window = "#F2F2F2",
     .Base = "#FFFFFF",
     .Text = "#1F1F1F",
     .Button = "#E8E8E8",
     .Highlight = "#0A64D8",
     .HighlightedText = "#FFFFFF",
     .Disabled = "#9A9A9A",
     .BarTop = "#FAFAFA",
     .BarBottom = "#FAFAFA",
     .BarBorder = "#D2D2D2",
     .StatusTop = "#F5F5F5",
     .StatusBottom = "#F5F5F5",
     .MenuBackground = "#FFFFFF",
     .MenuBorder = "#C4C4C4",
     .MenuSeparator = "#E4E4E4",
     .HoverTop = "#E1EDFC",
     .HoverBottom = "#E1EDFC",
     .HoverBorder = "#A9C8F2",
     .HoverText = "#0A2F60",
     .PressedFill = "#C7DCF8",
     .ButtonTop = "#FAFAFA",
     .ButtonBottom = "#FAFAFA",
     .ButtonBorder = "#BDBDBD",
     .TabTop = "#E2E2E2",
     .TabBottom = "#E2E2E2",
     .TabSelected = "#EBEBEB",
     .DockTitle = "#E6E6E6",
     .FrameBorder = "#CACACA",
     .Accent = "#0A64D8",
     .ToolTip = "#FFFFFF",
     .Dark = false,
     .Extra =
         "QMenuBar::item:selected, QMenuBar::item:pressed, QMenu::item:selected"
         " { background: #0A64D8; color: #FFFFFF; }"
         " QPushButton, QToolButton, QComboBox, QTabBar::tab:top, QTabBar::tab:bottom { border-radius: 0px; }"
         " QTabBar::tab { border-color: #D0D0D0; color: #4A4A4A; }"
         " QTabBar::tab:selected { color: #0A58C0; }"
         " QTabBar::tab:selected:top { background: " PIGMENTRA_EDGE_TOP(
             "#0A64D8", "0.14",
             "#EBEBEB") "; }"
                        " QTabBar::tab:selected:bottom { background: " PIGMENTRA_EDGE_BOTTOM(
                            "#0A64D8", "0.14",
                            "#EBEBEB") "; }"
                                       " QPushButton:hover, QComboBox:hover { background: #E1EDFC; "
                                       "border-color: #0A64D8; }"
                                       " QToolButton:checked { background: #C7DCF8; border-color: #0A64D8; }"
                                       " QDockWidget::title, DockTitleBar { border: none; border-bottom: 1px "
                                       "solid #D2D2D2; }"},
    // Light with fine banded bars and a teal accent.
    {.Name = "Stripes",
     .Window = "#EEF1F3",
     .Base = "#FFFFFF",
     .Text = "#1E262E",
     .Button = "#E6EAEE",
     .Highlight = "#2A8C8C",
     .HighlightedText = "#FFFFFF",
     .Disabled = "#8E97A0",
     .BarTop = "#F8FAFB",
     .BarBottom = "#E6EBEF",
     .BarBorder = "#A9B4BE",
     .StatusTop = "#F8FAFB",
     .StatusBottom = "#E6EBEF",
     .MenuBackground = "#FBFCFD",
     .MenuBorder = "#9AA6B1",
     .MenuSeparator = "#D7DEE4",
     .HoverTop = "#E6F4F3",
     .HoverBottom = "#CDE8E6",
     .HoverBorder = "#6FB3B0",
     .HoverText = "#0C2B2B",
     .PressedFill = "#B8DEDB",
     .ButtonTop = "#FFFFFF",
     .ButtonBottom = "#E3E8EC",
     .ButtonBorder = "#8F9AA5",
     .TabTop = "#FBFCFD",
     .TabBottom = "#E2E7EB",
     .TabSelected = "#EEF1F3",
     .DockTitle = "#E6EBEF",
     .FrameBorder = "#A9B4BE",
     .Accent = "#2A8C8C",
     .ToolTip = "#FFFFFF",
     .Dark = false,
     .Extra = "QMenuBar { background: " PIGMENTRA_BANDS(
         "x2:0, y2", "0.14", "#F9FAFB",
         "#E3E8ED") "; }"
                    " QToolBar { background: " PIGMENTRA_BANDS(
                        "x2:0, y2", "0.1", "#F9FAFB",
                        "#E3E8ED") "; }"
                                   " QStatusBar { background: " PIGMENTRA_BANDS(
                                       "x2:0, y2", "0.14", "#F9FAFB",
                                       "#E3E8ED") "; }"
                                                  " QDockWidget::title { background: " PIGMENTRA_BANDS(
                                                      "x2:0, y2", "0.17", "#F4F7F9",
                                                      "#DCE3E9") "; }"
                                                                 " DockTitleBar { "
                                                                 "background: " PIGMENTRA_BANDS(
                                                                     "x2:0.17, y2", "0", "#F4F7F9",
                                                                     "#DCE3E9") "; }"
                                                                                " QMenuBar::item:selected, "
                                                                                "QMenu::item:selected { "
                                                                                "background: #2A8C8C; color: "
                                                                                "#FFFFFF; }"
                                                                                " QPushButton { "
                                                                                "border-radius: 4px; "
                                                                                "background: "
                                                                                "qlineargradient(x1:0, y1:0, "
                                                                                "x2:0, y2:1,"
                                                                                " stop:0 #FFFFFF, stop:0.5 "
                                                                                "#EEF2F5, stop:0.51 #DDE4E9, "
                                                                                "stop:1 #E9EEF2); }"
                                                                                " QTabBar::tab { background: "
                                                                                "qlineargradient(x1:0, y1:0, "
                                                                                "x2:0, y2:1, stop:0 #FFFFFF,"
                                                                                " stop:0.5 #EEF2F5, "
                                                                                "stop:0.51 #DFE5EA, stop:1 "
                                                                                "#EAEFF3); }"
                                                                                " QTabBar::tab:selected { "
                                                                                "background: #EEF1F3; color: "
                                                                                "#1D6F6F; border-color: "
                                                                                "#7FA9AC; }"},
    // The development studio look of the mid 2000s: blue-grey gradients, a horizontal wash on the menu
    // bar and warm orange boxes under the pointer.
    {.Name = "Whidbey",
     .Window = "#F0EFF4",
     .Base = "#FFFFFF",
     .Text = "#000000",
     .Button = "#E7E6EE",
     .Highlight = "#316AC5",
     .HighlightedText = "#FFFFFF",
     .Disabled = "#8D8D99",
     .BarTop = "#FDFDFE",
     .BarBottom = "#C9C8D6",
     .BarBorder = "#9C9BAF",
     .StatusTop = "#EEEDF3",
     .StatusBottom = "#D7D6E1",
     .MenuBackground = "#FCFCFC",
     .MenuBorder = "#8A8A9C",
     .MenuSeparator = "#C5C5D0",
     .HoverTop = "#FFF3CF",
     .HoverBottom = "#FFD88F",
     .HoverBorder = "#C88A28",
     .HoverText = "#000000",
     .PressedFill = "#FFBE6B",
     .ButtonTop = "#FFFFFF",
     .ButtonBottom = "#DCDBE5",
     .ButtonBorder = "#8A8A9C",
     .TabTop = "#FDFDFE",
     .TabBottom = "#E2E1EA",
     .TabSelected = "#D4D4D8",
     .DockTitle = "#D5D4DF",
     .FrameBorder = "#9C9BAF",
     .Accent = "#316AC5",
     .ToolTip = "#FFFFE1",
     .Dark = false,
     .Extra =
         "QMenuBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #E3E2EB, stop:1 #FAFAFC); }"
         " QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FDFDFE, stop:0.45 #EDECF2,"
         " stop:1 #C9C8D6); }"
         " QMenuBar::item:selected, QMenu::item:selected { background: qlineargradient(x1:0, y1:0, x2:0,"
         " y2:1, stop:0 #FFF3CF, stop:1 #FFD88F); color: #000000; }"
         " QMenuBar::item:pressed { background: #F3F2F7; color: #000000; }"
         " QMenu { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #F1F0F5, stop:0.08 #E6E5EE,"
         " stop:0.0801 #FCFCFC, stop:1 #FCFCFC); }"
         " QDockWidget::title, DockTitleBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
         " stop:0 #E6E5EE, stop:1 #BDBCCE); border: 1px solid #9C9BAF; }"
         " QTabBar::tab:selected { border-color: #7F7E94; }"},
}};

#undef PIGMENTRA_BANDS
#undef PIGMENTRA_EDGE_TOP
#undef PIGMENTRA_EDGE_BOTTOM

} // namespace

const std::array<ThemeLook, 6>& ThemeLooks()
{
  return Looks;
}
