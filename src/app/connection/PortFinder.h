#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

class QLineEdit;
class QTableWidget;

namespace vardex {

// Connect > Port > "Other port...": the serial ports the system has, with what each one is (description,
// maker, serial number, USB vendor and product id, the stable /dev/serial/by-id path), refreshed while the
// dialog is open so an adapter plugged in shows up, and a field for a device path typed by hand. Picking a
// row fills the field with the port's stable path where it has one, which survives re-plugging.
class PortFinder : public QDialog
{
    Q_OBJECT
public:
    explicit PortFinder(QWidget* parent = nullptr);

    QTableWidget* list() const { return m_list; }
    QLineEdit* pathBox() const { return m_path; }
    QString chosenPath() const;
    // Reads the system's ports again; the row of the path in the field stays selected.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTableWidget* m_list = nullptr;
    QLineEdit* m_path = nullptr;
    QTimer m_poll;
    QString m_shown; // the listing last shown, to redraw only when it changed
};

// The program's own settings (not the 40-byte settings file, whose layout other programs read): an INI
// file in the user's configuration folder, or in VARDEX_CONFIG_DIR when that is set.
QString appSettingsPath();
// The device path chosen with "Other port...", empty when a COM port is used.
QString rememberedPort();
void rememberPort(const QString& path);

} // namespace vardex
