#pragma once

#include <QString>

#include <functional>

namespace vorkan::records {
class TRL_Azienda;
class TRL_Reparto;
class TRL_Dipendente;
class TRL_Visita;
} // namespace vorkan::records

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

int TipoUtente();
// Kinds 1 and 2 count as administrators for the commands whose right is not set otherwise.
bool Amministratore();

// The selection that links the tabs, kept by the window, and its reload of a list (1 to 4; the
// flag sends the selection to the first row).
struct ContestoSchede {
    int &azienda;
    int &reparto;
    int &dipendente;
    int &visita;
    std::function<bool(int livello, bool primaRiga)> carica;
};

} // namespace vorkan::main
