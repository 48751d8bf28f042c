/*
 * Maps three visit sub-records to their tables and loads, deletes or replaces their rows by visit
 * and company. Return trips and supplementary exams go straight to the shared list helpers, while
 * principal diagnoses add their own search conditions and a full replacement. That replacement
 * validates every text first, then changes the database, and fills the list last, so the list
 * never shows rows that were not stored.
 */
#include "records/employee_visit/vis_diagnosi.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "records/company/scritturaxml.h"
#include "records/employee_visit/registro.h"

#include <pugixml.hpp>

#include <memory>
#include <vector>

namespace vorkan::records {

using namespace core;

namespace {

const QString kVisDiaPri = u"VIS_DIA_PRI"_qs;
const QString kVisRieTra = u"VIS_RIE_TRA"_qs;
const QString kVisEsaInt = u"VIS_ESA_INT"_qs;

} // namespace

// ---------------------------------------------------------------- TR_Vis_Dia_Pri

const TabellaColonne<TR_Vis_Dia_Pri> &TR_Vis_Dia_Pri::Colonne()
{
    using T = TabellaColonne<TR_Vis_Dia_Pri>;
    // DIA_PRI without a width: a longer text is refused by the replacement, not cut.
    static const T colonne = {
        T::Intero("COD_VIS", &TR_Vis_Dia_Pri::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &TR_Vis_Dia_Pri::m_COD_AZI).Chiave(),
        T::Testo("DIA_PRI", &TR_Vis_Dia_Pri::m_DIA_PRI),
    };
    return colonne;
}

TR_Vis_Dia_Pri::TR_Vis_Dia_Pri(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisDiaPri);
    DichiaraChiavi();
}

void TR_Vis_Dia_Pri::ScriviXML(pugi::xml_node nodo) const { FiglioXML(nodo, "DiagnosiPrincipale", m_DIA_PRI); }

// Starts from the condition on visit and company and joins each further restriction with AND, so
// the filter's options narrow the result together.
bool TRL_Vis_Dia_Pri::CaricaPerVisita(const TFiltroVisita &filtro, const QString &ordine, bool esattamenteUno)
{
    ComandoSql condizione = CondizioneSottoRecordVisita(filtro);
    // In SQL a comparison with NULL is not true, so this drops rows with a NULL diagnosis as well
    // as those with an empty one.
    if (filtro.GetConDiagnosi())
        AccodaAnd(condizione, ComandoSql(u"DIA_PRI <> ''"_qs));
    // The period counts only when both dates are set and in order. With a single bound, or with 10
    // March to 1 March, no date condition is added and the read is not an error; equal dates
    // select one day.
    const QDate da = filtro.GetDAT_VIS_DA();
    const QDate a = filtro.GetDAT_VIS_A();
    if (!IsDataZero(da) && !IsDataZero(a) && a >= da) {
        // The visit of the same company: visit codes are unique only with the company.
        ComandoSql periodo(u"EXISTS (SELECT * FROM VISITE V2 WHERE VIS_DIA_PRI.COD_VIS = V2.COD_VIS"
                           " AND VIS_DIA_PRI.COD_AZI = V2.COD_AZI AND V2.DAT_VIS BETWEEN "_qs);
        // The dates travel as parameters, not as text in the statement, and BETWEEN includes both
        // bounds.
        periodo.Parametro(da).Testo(u" AND "_qs).Parametro(a);
        // A period read lists the diagnoses of the visits the user sees.
        if (const ComandoSql regola = ClausolaVisiteVisibili(filtro.GetVisibilita(), u"V2"_qs); !regola.isEmpty())
            periodo.Testo(u" AND "_qs).Accoda(regola);
        // Closed after the optional visibility rule, which names V2 and so must stay inside the
        // subquery.
        periodo.Testo(u")"_qs);
        AccodaAnd(condizione, periodo);
    }
    return CaricaRecord<TR_Vis_Dia_Pri>(GeneraSelect(kVisDiaPri, condizione, ordine), esattamenteUno);
}

bool TRL_Vis_Dia_Pri::CancellaPerVisita(const TFiltroVisita &filtro) { return CancellaRigheVisita(kVisDiaPri, filtro); }

// An empty `diagnosi` passes the length check and still reaches the replacement, which is how a
// visit's diagnoses are cleared.
bool TRL_Vis_Dia_Pri::SostituisciPerVisita(const TFiltroVisita &filtro, const QStringList &diagnosi)
{
    // Emptied before any check, so every early return leaves an empty list instead of the rows of
    // an earlier load.
    Svuota();
    SetUltimoErrore({});
    if (!VisitaEAziendaIndicate(*this, kVisDiaPri, filtro))
        return false;
    // The whole list is checked before any row is built: one text that is too long refuses them
    // all.
    for (const QString &testo : diagnosi) {
        // Counts code points, not the UTF-16 units of QString::size(). A text of 254 letters and
        // one emoji has size 256 but counts as 255 here, and is accepted; 256 code points are
        // refused.
        if (testo.toUcs4().size() > TR_Vis_Dia_Pri::LunghezzaDIA_PRI) {
            SetUltimoErrore(u"Diagnosi principale più lunga di "_qs + QString::number(TR_Vis_Dia_Pri::LunghezzaDIA_PRI)
                            + u" caratteri: diagnosi non salvate."_qs);
            return false;
        }
    }
    Database *db = GetDatabase();
    // `nuove` owns the records and `righe` lends them to the replacement. Moving a unique_ptr, or
    // growing the vector, does not move the record itself, so the raw pointers stay valid.
    std::vector<std::unique_ptr<TR_Vis_Dia_Pri>> nuove;
    std::vector<TR_Vis_Dia_Pri *> righe;
    for (const QString &testo : diagnosi) {
        auto r = std::make_unique<TR_Vis_Dia_Pri>(tstrInsert, db);
        r->SetDIA_PRI(testo);
        // Taken before the move below, after which `r` is null.
        righe.push_back(r.get());
        nuove.push_back(std::move(r));
    }
    // On failure the new records are destroyed with `nuove` and the list stays empty.
    if (!SostituisciRigheVisita(*this, kVisDiaPri, filtro, righe))
        return false;
    // Ownership passes to the list only now that the rows are stored; `nuove` is left with null
    // pointers.
    for (auto &r : nuove)
        Aggiungi(std::move(r));
    Primo();
    return true;
}

// ---------------------------------------------------------------- TR_Vis_Rie_Tra

const TabellaColonne<TR_Vis_Rie_Tra> &TR_Vis_Rie_Tra::Colonne()
{
    using T = TabellaColonne<TR_Vis_Rie_Tra>;
    // NAZIONE is the one text with a width, 50; NOTE is a memo and declares none.
    static const T colonne = {
        T::Intero("COD_VIS", &TR_Vis_Rie_Tra::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &TR_Vis_Rie_Tra::m_COD_AZI).Chiave(),
        T::Testo("NAZIONE", &TR_Vis_Rie_Tra::m_NAZIONE, LunghezzaNAZIONE),
        T::Data("DT_INIZ", &TR_Vis_Rie_Tra::m_DT_INIZ),
        T::Data("DT_FINE", &TR_Vis_Rie_Tra::m_DT_FINE),
        T::Memo("NOTE", &TR_Vis_Rie_Tra::m_NOTE),
    };
    return colonne;
}

TR_Vis_Rie_Tra::TR_Vis_Rie_Tra(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisRieTra);
    DichiaraChiavi();
}

bool TRL_Vis_Rie_Tra::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaPerVisitaECondizione(kVisRieTra, filtro, esattamenteUno);
}

// ---------------------------------------------------------------- TR_Vis_Esa_Int

const TabellaColonne<TR_Vis_Esa_Int> &TR_Vis_Esa_Int::Colonne()
{
    using T = TabellaColonne<TR_Vis_Esa_Int>;
    // ESEGUIT is an int in memory and a yes/no code in the column. The first converter goes from
    // the number to the code, the second back, so swapping them would break both directions.
    static const T colonne = {
        T::Intero("COD_VIS", &TR_Vis_Esa_Int::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &TR_Vis_Esa_Int::m_COD_AZI).Chiave(),
        T::Testo("ESA_INT", &TR_Vis_Esa_Int::m_ESA_INT, LunghezzaESA_INT),
        T::Data("DT_SCAD", &TR_Vis_Esa_Int::m_DT_SCAD),
        T::Codice("ESEGUIT", &TR_Vis_Esa_Int::m_ESEGUIT, ConvertiTriStatoInSN, ConvertiSNInTriStato),
    };
    return colonne;
}

TR_Vis_Esa_Int::TR_Vis_Esa_Int(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisEsaInt);
    DichiaraChiavi();
}

bool TRL_Vis_Esa_Int::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaPerVisitaECondizione(kVisEsaInt, filtro, esattamenteUno);
}

bool TRL_Vis_Esa_Int::CancellaPerVisita(const TFiltroVisita &filtro) { return CancellaRigheVisita(kVisEsaInt, filtro); }

} // namespace vorkan::records
