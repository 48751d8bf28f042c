#pragma once

// The side menu of the medical visit's sub-pages, in the order the practice stores in its
// page layouts ("TABSHEET VISITA MEDICA" and "TABSHEET VISITA MEDICA PERIODICA").

#include <QList>
#include <QString>

#include <array>

namespace vorkan::core {
class Database;
}

namespace vorkan::forms {

// The menu codes of the sub-pages.
enum CodiceMenuVisitaMedica : int {
    cmvDatiGenerali = 0,
    cmvRischiProtezioni = 1,
    cmvAnamnesiLavorativa = 2,
    cmvAnamnesiPersonale = 3,
    cmvSostanzeStupefacenti = 4,
    cmvVaccinazioni = 5,
    cmvAnamnesiPatologicaFamiliare = 6,
    cmvInfortuni = 7,
    cmvMalattieProfessionali = 8,
    cmvProgrammaSorveglianza = 9,
    cmvEsameObiettivo = 10,
    cmvAnamnesiFamiliare = 11,
    cmvDiagnosiPrincipali = 12,
    cmvIdoneitaAlcolDroghe = 13,
};

struct VoceMenuVisitaMedica {
    int codice = 0;
    QString testo;
    bool operator==(const VoceMenuVisitaMedica &) const = default;
};

// The stored positions (1-based) of the layout keys, in the keys' order.
using PosizioniMenuVisitaMedica = std::array<int, 13>;

// The layout of a medical visit of that kind (TIP_VIS): a preventive visit (1) takes the
// general layout, a periodic one (2) the periodic layout when one is stored and the general
// one otherwise, any other kind the periodic layout. The periodic layout is always read
// (its first reading stores its defaults). A layout that is not stored has the positions 1
// to 13; one that cannot be read or parsed too, the reason logged. periodica tells which
// layout was taken.
PosizioniMenuVisitaMedica PosizioniLayoutVisitaMedica(int tipoVisita, bool &periodica, core::Database *db = nullptr);

struct VariantiMenuVisitaMedica {
    bool periodica = false;     // the periodic layout (its own caption of the main diagnoses)
    bool pervina = false;       // IsClientePervina: no drugs, accidents, diseases, diagnoses
    bool ottavioBrenzi = false; // IsClienteOttavioBrenzi: the family anamnesis page of its own
    bool santaLivora = false;   // IsClienteMorvella: the alcohol and drug fitness page last
};

// For each sub-page index 0 to 14 the code of the first key (in key order) whose position
// is that index + 1, -1 when none is.
QList<int> CodiciPosizioniMenu(const PosizioniMenuVisitaMedica &posizioni);

// The menu: for each sub-page index 0 to 14 the first key (in key order) whose position is
// that index + 1; keys that share a position lose to the earlier one, and a position of 0
// or above 15 gives no item.
QList<VoceMenuVisitaMedica> VociMenuVisitaMedica(const PosizioniMenuVisitaMedica &posizioni,
                                                 const VariantiMenuVisitaMedica &varianti);

} // namespace vorkan::forms
