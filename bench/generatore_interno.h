#pragma once

// What the parts of the generator share: the failure that stops it, the code-table
// entries and doctors its rows use, the places and the persons it draws.

#include "bench/casuale.h"
#include "bench/generatore.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

namespace vorkan::core {
class Database;
class TMyRecord;
struct LuoghiDiRiferimento;
} // namespace vorkan::core

namespace vorkan::bench::generazione {

// The text of a literal of the generator's lists.
inline QString T(const char16_t *testo) { return QString::fromUtf16(testo); }

// A write that failed: the generation stops and the archive is removed.
struct Fallimento {
    QString messaggio;
    QString dettagli;
};

// Saves the record (inserting with the key it holds when mantieniChiave) or throws a
// Fallimento that names `cosa` with the record's error.
void Salva(core::TMyRecord &record, bool mantieniChiave, const QString &cosa);

// A municipality as the records store a place.
struct Luogo {
    QString comune;
    QString provincia; // the province's two letters
    QString cap;
    QString belfiore; // the cadastral code of the fiscal code
};

class Luoghi
{
public:
    explicit Luoghi(const core::LuoghiDiRiferimento &riferimento);
    const Luogo &Qualsiasi(Casuale &caso) const { return caso.Scegli(m_tutti); }
    // The municipality of that name (the list's capitals); an empty place when none.
    const Luogo &PerNome(const QString &nome) const;
    // A municipality of the province, the place itself when the province has no other.
    const Luogo &Vicino(Casuale &caso, const Luogo &luogo) const;

private:
    QList<Luogo> m_tutti;
    QHash<QString, qsizetype> m_perNome;
    QHash<QString, QList<qsizetype>> m_perProvincia;
    Luogo m_vuoto;
};

// A natural person with the fiscal code of their data.
struct Persona {
    QString nome;
    QString cognome;
    bool femmina = false;
    QDate nascita;
    Luogo luogo;
    QString codiceFiscale;
};
Persona NuovaPersona(Casuale &caso, const Luoghi &luoghi, const QDate &nascita);
Persona PersonaConDati(const QString &nome, const QString &cognome, bool femmina, const QDate &nascita,
                       const Luogo &luogo);

// The codes of the code-table entries the rows use, and the doctors' names.
struct VociPratica {
    int visitaMedica = 0;
    std::array<int, 12> idoneita{}; // by fitness code, the index of TestiIdoneita
    int maschio = 0;
    int femmina = 0;
    int attivo = 0;
    int licenziato = 0;
    QHash<int, int> periodicita;  // months -> code
    QHash<QString, int> mansioni; // description -> code
    QStringList dottori;          // NOM_DOT, as the doctor slots and FIRMA name them
};
// The entries (found or inserted by description) and the practice's doctors, in one
// unit of work.
VociPratica InserisciVociPratica(core::Database &db, Casuale &caso, const Luoghi &luoghi);

// One run of the generator.
struct Generazione {
    Generazione(core::Database &database, const OpzioniGeneratore &o, const QDate &giorno,
                const core::LuoghiDiRiferimento &elenchi)
        : db(database)
        , opzioni(o)
        , caso(o.seme)
        , riferimento(giorno)
        , luoghi(elenchi)
    { }

    core::Database &db;
    const OpzioniGeneratore &opzioni;
    Casuale caso;
    QDate riferimento;
    Luoghi luoghi;
    VociPratica voci;
    int dipendenti = 0; // employees made so far: their order decides some of their story
    QSet<QString> nomiAziende;
};

// The company of that order (0 first) with its sites, departments, job roles and
// employees, in one unit of work.
void GeneraAzienda(Generazione &g, int indice);

// What the employees of a department need of it.
struct RepartoGenerato {
    int codiceAzienda = 0;
    int codiceReparto = 0;
    QString dottore; // who signs the visits
    Luogo sede;      // the employees live around it
    std::array<int, 2> mansioni{};
    std::array<int, 2> mesi{}; // the months between the visits of each job role
};
// The department's employees with their history and visits; the latest visit day.
QDate GeneraDipendenti(Generazione &g, const RepartoGenerato &reparto);

} // namespace vorkan::bench::generazione
