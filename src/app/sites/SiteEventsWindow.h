#pragma once

#include <QDate>
#include <QDialog>
#include <QMap>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vardex {

class SiteStore;
struct SiteEvent;

// Door openings per day as bars; its accessible description says the same in words.
class DoorChart : public QWidget
{
    Q_OBJECT
public:
    explicit DoorChart(QWidget* parent = nullptr);
    void setCounts(const QMap<QDate, int>& counts);
    QSize sizeHint() const override { return {480, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMap<QDate, int> m_counts;
};

// A site's event history: filtered by days, room and relay, exported as CSV, and charted per day.
class SiteEventsWindow : public QDialog
{
    Q_OBJECT
public:
    SiteEventsWindow(SiteStore& store, qint64 site, const QString& siteName, QWidget* parent = nullptr);

    QDateEdit* fromBox() const { return m_from; }
    QDateEdit* toBox() const { return m_to; }
    QLineEdit* roomBox() const { return m_room; }
    QLineEdit* relayBox() const { return m_relay; }
    QTableWidget* table() const { return m_table; }
    DoorChart* chart() const { return m_chart; }
    QPushButton* exportButton() const { return m_export; }

private:
    void filter();
    void exportCsv();
    QList<SiteEvent> shown() const;

    SiteStore& m_store;
    qint64 m_site;
    QString m_siteName;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QLineEdit* m_room = nullptr;
    QLineEdit* m_relay = nullptr;
    QTableWidget* m_table = nullptr;
    DoorChart* m_chart = nullptr;
    QPushButton* m_export = nullptr;
};

} // namespace vardex
