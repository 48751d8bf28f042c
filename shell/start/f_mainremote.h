#pragma once

#include <QMainWindow>

class QTableWidget;

namespace vorkan::shell {

// The window of a remote installation: the companies of the database, read-only.
class TF_MainRemote : public QMainWindow
{
    Q_OBJECT
public:
    // Closing it closes the main window, whose shut-down may keep both open.
    explicit TF_MainRemote(QWidget *main, QWidget *parent = nullptr);

    // Lists the companies again; the error is shown in the status line.
    void Carica();

    QTableWidget *SG_Aziende;

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    QWidget *m_main;
};

} // namespace vorkan::shell
