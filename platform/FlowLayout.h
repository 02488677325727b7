#pragma once
// Two layouts for panels that must fit the width they are given without a sideways scroll bar;
// both report the height a width needs (heightForWidth), so a resizable QScrollArea around
// them scrolls only up and down.
//  - FlowLayout sets its items on a line and carries on with the next line, indented, when the
//    width runs out. An item added with addTied stays on the line of the item before it (a
//    caption and its edit, an edit, "→" and the next edit). An item alone on a line that is
//    still wider than the line gets the line's width and the height it asks for that width.
//  - ColumnLayout stands its items in as many columns as the width holds, each column as wide
//    as the widest item, filling the first column from the top; items side by side share a row
//    height. With one column the items take the whole width.
#include <QLayout>
#include <vector>

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    // Adds a widget that stays on the line of the item added before it.
    void addTied(QWidget* w);
    // Lines after the first start this far in.
    void setWrapIndent(int px);
    void setVerticalSpacing(int px);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    // An item and whether it stays on the line of the item before it.
    class Entry {
    public:
        Entry(QLayoutItem* item, bool tied) : item_(item), tied_(tied) {}
        QLayoutItem* item() const { return item_; }
        bool tied() const { return tied_; }
        void untie() { tied_ = false; }

    private:
        QLayoutItem* item_;
        bool tied_;
    };
    int arrange(const QRect& rect, bool apply) const;
    int hSpacing() const;
    std::vector<Entry> items_;
    int wrapIndent_ = 0;
    int vSpacing_ = 2;
    bool nextTied_ = false;
    // What the layout answered last, until an item or a setting changes (invalidate): a window
    // being laid out asks the same again and again.
    mutable int hfwWidth_ = -1;
    mutable int hfwHeight_ = 0;
    mutable QSize minimumSize_;
};

class ColumnLayout : public QLayout {
public:
    explicit ColumnLayout(QWidget* parent = nullptr);
    ~ColumnLayout() override;

    void setSpacings(int horizontal, int vertical);
    // The number of columns at a width (1 when not even one fits).
    int columnsFor(int width) const;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    int columnWidth() const;
    int arrange(const QRect& rect, bool apply) const;
    std::vector<QLayoutItem*> items_;
    int hSpacing_ = 16;
    int vSpacing_ = 2;
    // As FlowLayout's: the last answers, until invalidate.
    mutable int columnWidth_ = -1;
    mutable int hfwWidth_ = -1;
    mutable int hfwHeight_ = 0;
};
