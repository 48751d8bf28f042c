#pragma once

// What the passes of one health report share: the employees of a department as read once
// for all its job roles, and the run's options, styles and company-wide lists.

#include "core/base/codici.h"
#include "documents/composer/rich/relazionesanitaria.h"
#include "documents/composer/rich/scrittura.h"
#include "records/employee_visit/visita.h"
#include "services/reports_data/dipendenteperiodo.h"
#include "services/reports_data/lettura.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace vorkan::records {
class TR_Dipendente;
}

namespace vorkan::documents {

struct MansioneRelazione {
    QString testo;
    int codice = 0;
};

// One employee of the department, told apart from a namesake by its code.
struct DipendenteRelazione : services::reports::DipendentePeriodo {
    // The job role of the newest medical visit of any date; whether that visit has a date.
    std::optional<MansioneRelazione> ultimaVisita;
    bool ultimaVisitaDatata = false;
    QString mansioneStoricoFine;                     // of the history row valid at the period end
    std::optional<MansioneRelazione> mansioneStoricoRecente; // of the newest history row
};

// An employee counted under two job roles of one department.
struct DoppiaMansione {
    int codiceDipendente = 0;
    QString nome;
    int codiceMansione = 0;
    bool operator==(const DoppiaMansione &) const = default;
};

struct PassataRelazione {
    PassataRelazione(Editor &e, const OpzioniRelazioneSanitaria &o, core::Database *db, const QDate &inizio,
                     const QDate &fine, QStringList &avvisi)
        : editor(e)
        , opzioni(o)
        , stili(ImpostaStiliCarattere(o.risparmioInchiostro))
        , voci(db)
        , da(inizio)
        , a(fine)
        , avvertimenti(avvisi)
    { }

    QString Descrizione(core::TipoTabella tipo, int codice) { return voci.Descrizione(tipo, codice); }
    QString Mansione(int codice) { return Descrizione(core::TipoTabella::Mansione, codice); }
    bool IsVisitaMedica(const records::TR_Visita &v)
    {
        return Descrizione(core::TipoTabella::Esame, v.GetCOD_ESA()) == u"VISITA MEDICA"_qs;
    }

    Editor &editor;
    const OpzioniRelazioneSanitaria &opzioni;
    const StiliCarattere stili;
    services::reports::VociDipendenti voci;
    const QDate da, a;
    QStringList &avvertimenti;
    bool sanMarino = false;
    // Of the department: each employee's first job role counted (code by employee code).
    QHash<int, int> primaMansione;
    // Of the report, in the order met.
    QList<DoppiaMansione> doppie;
};

// The section of one job role of the department: the employees counted and visited, their
// mean seniority, the risks and the fitness classes.
void ScriviSezioneMansione(PassataRelazione &r, const MansioneRelazione &mansione,
                           std::vector<DipendenteRelazione> &dipendenti);

// The run's lines in that font, justified and black.
void RigaRelazione(Editor &editor, const QString &testo, Stile stile, const QString &font, int dimensione,
                   bool aCapo = true);

} // namespace vorkan::documents
