/*
 * Maps a visit's exam results and its drug and alcohol fitness to their tables, and loads, deletes
 * and replaces them by visit. Each record's static column table ties column names to members, and
 * the exam record's XML is written from it. The list classes build no SQL themselves: they pass a
 * table name and the filter to shared helpers. Of the two lists, only the exams can be replaced as
 * a whole.
 */
#include "records/employee_visit/vis_esaus.h"

#include "core/base/conversioni.h"
#include "records/employee_visit/colonnexml.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/vis_diagnosi.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

namespace {

const QString kVisEsaus = u"VIS_ESAUS"_qs;
const QString kVisToxAlc = u"VIS_TOX_ALC"_qs;

} // namespace

// ---------------------------------------------------------------- TR_Vis_Esaus

const TabellaColonne<TR_Vis_Esaus> &TR_Vis_Esaus::Colonne()
{
    using T = TabellaColonne<TR_Vis_Esaus>;
    using E = TR_Vis_Esaus;
    // COD_ESAUS is not a key, so a row is addressed by its visit and not by its exam. The two keys
    // carry no Xml name and stay out of the element.
    static const T colonne = {
        T::Intero("COD_VIS", &E::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &E::m_COD_AZI).Chiave(),
        T::Intero("COD_ESAUS", &E::m_COD_ESAUS).Xml("CodEsaus"),
        T::Intero("PROG", &E::m_PROG).Xml("Progressivo"),
        T::Testo("RISULTATO", &E::m_RISULTATO, 100).Xml("Risultato"),
        T::Testo("NOTE", &E::m_NOTE, 255).Xml("Note"),
    };
    return colonne;
}

TR_Vis_Esaus::TR_Vis_Esaus(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisEsaus);
    DichiaraChiavi();
}

TR_Vis_Esaus::~TR_Vis_Esaus() = default;

TR_Esami_UrineSangue *TR_Vis_Esaus::GetEsame() { return CaricaVoce(m_esame, *this, m_COD_ESAUS); }

void TR_Vis_Esaus::ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, *this); }

bool TRL_Vis_Esaus::Carica(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaPerVisitaECondizione(kVisEsaus, filtro, esattamenteUno);
}

bool TRL_Vis_Esaus::EliminaPerVisita(const TFiltroVisita &filtro) { return CancellaRigheVisita(kVisEsaus, filtro); }

bool TRL_Vis_Esaus::SostituisciPerVisita(const TFiltroVisita &filtro, const std::vector<TR_Vis_Esaus *> &righe)
{
    // Cleared first, so that a message from an earlier call cannot pass for this one's.
    SetUltimoErrore({});
    // In a load a 0 code means no condition; here both are required, because every new row is
    // stamped with them. Visit 12 with company 0 stops here, before any row is deleted.
    if (filtro.GetCodice() == 0 || filtro.GetCOD_AZI() == 0) {
        SetUltimoErrore(u"Salvataggio degli esami sangue e urine rifiutato: visita o azienda non indicate."_qs);
        return false;
    }
    return SostituisciRigheVisita(*this, kVisEsaus, filtro, righe);
}

// ---------------------------------------------------------------- TR_Vis_Tox_Alc

const TabellaColonne<TR_Vis_Tox_Alc> &TR_Vis_Tox_Alc::Colonne()
{
    using T = TabellaColonne<TR_Vis_Tox_Alc>;
    using A = TR_Vis_Tox_Alc;
    // Each flag is a number in the record and passes through its converter pair, the one for
    // writing first. No column has an Xml name.
    static const T colonne = {
        T::Intero("COD_VIS", &A::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &A::m_COD_AZI).Chiave(),
        T::Codice("ACC_TOX", &A::m_ACC_TOX, ConvertiTriStatoInSN, ConvertiSNInTriStato),
        T::Codice("IDO_TOX", &A::m_IDO_TOX, ConvertiTriStatoInSN, ConvertiSNInTriStato),
        T::Intero("GG_NOIT", &A::m_GG_NOIT),
        T::Codice("ACC_ALC", &A::m_ACC_ALC, ConvertiTriStatoInSN, ConvertiSNInTriStato),
        T::Codice("IDO_ALC", &A::m_IDO_ALC, ConvertiTriStatoInSN, ConvertiSNInTriStato),
    };
    return colonne;
}

TR_Vis_Tox_Alc::TR_Vis_Tox_Alc(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisToxAlc);
    DichiaraChiavi();
}

bool TRL_Vis_Tox_Alc::Carica(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaPerVisitaECondizione(kVisToxAlc, filtro, esattamenteUno);
}

bool TRL_Vis_Tox_Alc::EliminaPerVisita(const TFiltroVisita &filtro) { return CancellaRigheVisita(kVisToxAlc, filtro); }

} // namespace vorkan::records
