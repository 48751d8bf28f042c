#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace vorkan::shell {

// "Gestione file temporanei (~$)": the owner files and locks that word processors leave
// in the documents tree, found and deleted.
class TF_GestioneFileTemporanei : public QDialog
{
    Q_OBJECT
public:
    explicit TF_GestioneFileTemporanei(QWidget *parent = nullptr);

    // "&Ricerca": the documents tree walked; the list is replaced when something is found.
    void Ricerca();
    // "&Cancella": after the question, the listed files deleted; those that could not be
    // deleted (in use) are reported.
    void Cancella();
    QStringList Elenco() const { return m_elenco; }

    QListWidget *ASG_Dati;
    QPushButton *PSB_Modifica;
    QPushButton *PSB_Cancella;
    QPushButton *PSB_Esci;

private:
    void mostra();
    QStringList m_elenco;
};

// The window, modal; true when closed with "&Esci".
bool ApriFileTemporanei(QWidget *parent = nullptr);

} // namespace vorkan::shell
