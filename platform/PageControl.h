#pragma once
// A page control (QTabWidget) that lays its tab bar out once for a batch of pages.
//
// A tab bar measures every caption again as each page joins it or each caption is set. A window that adds its pages and captions in one go
// opens a batch first: while it stands the bar measures nothing; when it ends, the bar is laid
// out anew at its next use (at the latest when it is shown), once, with every caption.
#include <QTabWidget>

class PageControl : public QTabWidget {
public:
    explicit PageControl(QWidget* parent = nullptr);

    void beginBatch();
    void endBatch();
};
