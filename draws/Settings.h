#pragma once
// The main window's part of the settings file "DrenloSet.ini" and the version file "update.ini".
#include <QString>
#include <array>

// Values of the window's design, used when the settings file does not exist.
struct MainSettings {
    int fbRed = 1;              // [FB] Red: item of CB_FB_Red ("2".."11")
    int fbBlue = 0;             // [FB] Blue: item of CB_FB_Blue ("2".."8")
    int redOrder = 0;           // [FB] ST: item of RadioG_1
    int RedSchemeIndex = 0;     // [FB] SA
    QString selfSort;           // [FB] SS
    quint32 RedColor1 = 0x00F4EEFF, RedColor2 = 0x00F2D9FF, BlueColor1 = 0x00FBF4DB, BlueColor2 = 0x00FEDDC5;
    int linePointCount = 0;     // [CT] PC: item of CB_Line_PointCount
    QString hot1 = QStringLiteral("6"), hot2 = QStringLiteral("2"), hot3 = QStringLiteral("6");   // [HC]
    QString frqIssues = QStringLiteral("8");                                                    // [FT] V
    std::array<QString, 9> Urls;  // [URLs] U1..U9
    QString ExitBoxShow;          // [ExitBox] Show
    int BallPadLayout = 0;        // [Rtype] atype, 0..4
};

// Item counts of the lists the settings index.
constexpr int kRedBandItems = 10;
constexpr int kBlueBandItems = 7;
constexpr int kRedOrderItems = 8;
constexpr int kPointCountItems = 9;
constexpr int kPadLayouts = 5;

// Reads the settings file; a missing file gives the design values. An item index outside its
// list counts as not a number (the default). A colour that is not a colour resets the first
// block (band counts, order, own order text and the four colours) but keeps SA and PC.
MainSettings ReadMainSettings(const QString& path);

// Writes the main window's keys back, re-reading the file so other sections survive.
void WriteMainSettings(const QString& path, const MainSettings& s);

// The running program's version, three numbers joined by ".".
QString GetVersionText();

// [程序信息] 版本 of "update.ini"; the file is written only when it does not hold this version.
void WriteVersionFile(const QString& path);
