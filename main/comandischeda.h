#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace vorkan::records {
class TRL_Azienda;
class TRL_Reparto;
class TRL_Dipendente;
class TRL_Visita;
} // namespace vorkan::records

class QWidget;

namespace vorkan::services {
struct VariantiAziende;
}

namespace vorkan::main {

// What a list's edit and delete commands load: the level of the list, the table its lock is kept
// under, the message of a failed read and the read of the record by its code (with the loaded
// company), with its child lists.
template<class Lista> struct DatiRecord {
    int livello = 0;
    QString tabella;
    QString errore;
    bool (*carica)(Lista &lista, int codice, int azienda) = nullptr;
};

extern const DatiRecord<records::TRL_Azienda> kAzienda;
extern const DatiRecord<records::TRL_Reparto> kReparto;
extern const DatiRecord<records::TRL_Dipendente> kDipendente;
extern const DatiRecord<records::TRL_Visita> kVisita;

// The refusals the tabs' commands share.
extern const QString kEsportato;
extern const QString kSlave;
extern const QString kNonAmministratore;
extern const QString kFileNonSelezionato;

int TipoUtente();
// Kinds 1 and 2 count as administrators for the commands whose right is not set otherwise.
bool Amministratore();
// The kind of the print chosen among the categories (a mask of bits); nothing when cancelled.
std::optional<int> ChiediStampa(quint32 categorie);
// The file of a bulk import, from the Desktop; empty when none is chosen.
QString ScegliFileImportazione(QWidget *finestra, const QString &filtro);

// The selection that links the tabs, kept by the window, and its reload of a list (1 to 4; the
// flag sends the selection to the first row), with what else of the window the tabs' commands read.
struct ContestoSchede {
    int &azienda;
    int &reparto;
    int &dipendente;
    int &visita;
    std::function<bool(int livello, bool primaRiga)> carica;
    // The loaded list (1 to 4; 0 before the first load).
    const int &livello;
    std::function<bool()> datiSensibili;
    // The code of the companies' current row, 0 for none.
    std::function<int()> aziendaCorrente;
    // A visit of the employee was made, changed or deleted: his row's latest-visit columns read again.
    std::function<void(int dipendente)> visiteCambiate;
    // The loaded list's catalogue print of the kind chosen; the rest for the employees' template
    // print of several employees (their codes, the folder, 1 Word or 2 PDF).
    std::function<void(int tipo, const QList<int> &altriDipendenti, const QString &cartella, int opzione)> stampa;
    // The installation's company columns, read at each load of the company list.
    const services::VariantiAziende &varianti;
    // The count of active companies shown again.
    std::function<void()> contaAziende;
};

} // namespace vorkan::main
