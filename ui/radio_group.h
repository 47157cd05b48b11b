#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio buttons in one column, at most one of them checked. It reports every
// item that becomes checked, whether by the mouse, the arrow keys or the program; which bit an
// item stands for is left to the window.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(const QString& caption, const QStringList& items,
                        QWidget* parent = nullptr);

    // The checked item, or -1 when none is.
    int itemIndex() const;
    // Values below -1 become -1 and values past the last item become the last item.
    void setItemIndex(int index);

    QRadioButton* item(int index) const { return buttons.at(index); }
    int count() const { return static_cast<int>(buttons.size()); }

    void setVisible(bool visible) override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutItems();
    void updateTabStops();
    void itemToggled(int index, bool checked);
    void moveToItem(int index);

    QButtonGroup* group;
    QList<QRadioButton*> buttons;
};
