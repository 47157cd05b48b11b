#pragma once

#include "readout_label.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

// The readout's code is its text, which Qt's AT-SPI bridge carries only through the text
// interface; it is also the value and the description, which screen readers read with the name.
class AccessibleReadout : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleReadout(ReadoutLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value ||
            (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty()))
            return readout()->text();
        return QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override {
        return readout()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(readout()->text().size()); }

    QRect characterRect(int offset) const override {
        const QString content = readout()->text();
        if (offset < 0 || offset >= content.size())
            return QRect();
        const QFontMetrics metrics(readout()->font());
        const QRect line = readout()->textRect();
        const int left = line.left() + metrics.horizontalAdvance(content.left(offset));
        const QRect character(left, line.top(), metrics.horizontalAdvance(content.at(offset)),
                              line.height());
        return character.translated(readout()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }

    // The text can be neither selected nor edited, and it has no cursor.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    ReadoutLabel* readout() const { return static_cast<ReadoutLabel*>(widget()); }
};
