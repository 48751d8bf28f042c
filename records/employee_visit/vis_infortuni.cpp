/*
 * Binds a visit's accidents, invalidity degrees and substance use to their tables, to XML and to
 * the import merge. In each column table Chiave marks the keys, Xml the child element and
 * Confronto the columns the merge may take over, with their log line. An import reads an element
 * with LeggiXML and hands the result to ConfrontaImportazione of a stored record, which answers 2
 * when it took a value and 1 otherwise; 1 alone does not tell an equal row from a different one.
 * The Trova methods search only rows already loaded into the list.
 */
#include "records/employee_visit/vis_infortuni.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "records/company/scritturaxml.h"
#include "records/employee_visit/colonnexml.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

namespace {

const QString kVisInfortuni = u"VIS_INFORTUNI"_qs;
const QString kVisInvalidita = u"VIS_INVALIDITA"_qs;
const QString kVisSostStup = u"VIS_SOST_STUP"_qs;

} // namespace

// ---------------------------------------------------------------- TR_Vis_Infortunio

const TabellaColonne<TR_Vis_Infortunio> &TR_Vis_Infortunio::Colonne()
{
    using T = TabellaColonne<TR_Vis_Infortunio>;
    using I = TR_Vis_Infortunio;
    // Date, period and year have an Xml name but no Confronto line: they decide whether two
    // records are the same accident and are never merged. TIP_INF has no Xml name, so ScriviXML
    // and LeggiXML handle it by hand.
    static const T colonne = {
        T::Intero("COD_VIS", &I::m_COD_VIS).Chiave(),
        T::Data("DAT_INF", &I::m_DAT_INF).Chiave().Xml("DatInf"),
        T::Testo("PER_INF", &I::m_PER_INF, LunghezzaPER_INF).Chiave().Xml("PerInf"),
        T::Testo("DES_INF", &I::m_DES_INF, LunghezzaDES_INF)
            .Chiave()
            .Xml("DesInf")
            .Confronto("Visita - infortunio - Descrizione infortunio"),
        T::Intero("ANN_INF", &I::m_ANN_INF).Chiave().Xml("AnnInf"),
        T::Codice("TIP_INF", &I::m_TIP_INF, ConvertiTipoInfortunioInCodice, ConvertiCodiceInTipoInfortunio)
            .Confronto("Visita - infortunio - Tipo infortunio"),
        T::Intero("COD_AZI", &I::m_COD_AZI).Chiave(),
    };
    return colonne;
}

// The base class takes the key values from the stored row. This matters because DES_INF is both a
// key and a merged column: after an import changes the description, the update must still look for
// the old text.
TR_Vis_Infortunio::TR_Vis_Infortunio(TStatoRecord stato, Database *db)
    : RecordChiaviDallaRiga(stato, db)
{
    SetTabella(kVisInfortuni);
    DichiaraChiavi();
}

void TR_Vis_Infortunio::ScriviXML(pugi::xml_node nodo) const
{
    // Not in column order, and the kind as its number rather than its letter.
    FiglioDataXML(nodo, "DatInf", m_DAT_INF);
    FiglioXML(nodo, "PerInf", m_PER_INF);
    // The year goes before the description, while the column table lists DES_INF before ANN_INF.
    FiglioXML(nodo, "AnnInf", m_ANN_INF);
    FiglioXML(nodo, "DesInf", m_DES_INF);
    // An accident at work is written as 1, where the column stores "L".
    FiglioXML(nodo, "TipInf", m_TIP_INF);
}

std::unique_ptr<TR_Vis_Infortunio> TR_Vis_Infortunio::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                               int codiceVisita, Database *db)
{
    // Fills the columns that have an Xml name; the visit and the company come from the arguments,
    // as the element does not carry them.
    auto r = LeggiSottoRecordXML<TR_Vis_Infortunio>(nodo, codiceAzienda, codiceVisita, db);
    // Must follow the generic read, which skips this column. Without it the kind would stay 0, and
    // a merge would replace a stored 1 with 0.
    r->m_TIP_INF = InteroFiglioXML(nodo, "TipInf");
    return r;
}

int TR_Vis_Infortunio::ConfrontaImportazione(const TR_Vis_Infortunio &importato, QStringList *log)
{
    // The visit and the company are not compared, so the caller must pair records of the same
    // visit. Same period but years 2018 and 2019 gives 1, with the log untouched.
    if (!StessaData(m_DAT_INF, importato.m_DAT_INF) || m_PER_INF != importato.m_PER_INF
        || m_ANN_INF != importato.m_ANN_INF)
        return 1;
    // From here on it is the same accident: if only the description differs, it is taken over, one
    // line is logged and the result is 2.
    return ConfrontaColonne(*this, importato, log);
}

bool TRL_Vis_Infortunio::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaPerVisitaECondizione(kVisInfortuni, filtro, esattamenteUno);
}

bool TRL_Vis_Infortunio::CaricaPerChiave(const TFiltroVisitaInfortunio &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisInfortuni, CondizioneFiltro(filtro), esattamenteUno);
}

bool TRL_Vis_Infortunio::CancellaPerVisita(const TFiltroVisita &filtro)
{
    return CancellaRigheVisita(kVisInfortuni, filtro);
}

TR_Vis_Infortunio *TRL_Vis_Infortunio::Trova(const TFiltroVisitaInfortunio &filtro)
{
    // Company, visit and description must be equal in every case, and a 0 code is no wildcard as
    // it is in CaricaPerChiave: company 0 finds only rows with company 0. The visit is read from
    // COD_VIS, whereas the loads use the filter's own code, so a filter used for both needs both
    // set.
    return TrovaRiga(*this, [&](const TR_Vis_Infortunio &r) {
        if (r.GetCOD_AZI() != filtro.GetCOD_AZI() || r.GetCOD_VIS() != filtro.GetCOD_VIS()
            || r.GetDES_INF() != filtro.GetDES_INF())
            return false;
        // A date settles the match alone; the filter's period and year are then ignored.
        if (!IsDataZero(filtro.GetDAT_INF()))
            return r.GetDAT_INF() == filtro.GetDAT_INF();
        // A period counts only together with its year: with a period set and year 0 no row
        // matches.
        if (!filtro.GetPER_INF().isEmpty())
            return filtro.GetANN_INF() != 0 && r.GetPER_INF() == filtro.GetPER_INF()
                && r.GetANN_INF() == filtro.GetANN_INF();
        // Reached with neither date nor period. A year given alone is not looked at, so the first
        // row with the same description is taken.
        return true;
    });
}

// ---------------------------------------------------------------- TR_Vis_Invalidita

const TabellaColonne<TR_Vis_Invalidita> &TR_Vis_Invalidita::Colonne()
{
    using T = TabellaColonne<TR_Vis_Invalidita>;
    using I = TR_Vis_Invalidita;
    // The lines as the exchange has always written them, misspelling and double blanks included.
    static const T colonne = {
        T::Intero("COD_VIS", &I::m_COD_VIS).Chiave(),
        T::Intero("CIVILE", &I::m_CIVILE).Xml("Civile").Confronto("Visita - Invialidità - Civile modificata"),
        T::Intero("INAIL", &I::m_INAIL).Xml("Inail").Confronto("Visita - Invialidità - Inail modificata"),
        T::Intero("MILITA", &I::m_MILITA).Xml("Militare").Confronto("Visita - Invialidità - Militare  modificata"),
        T::Intero("INPS", &I::m_INPS).Xml("Inps").Confronto("Visita - Invialidità - Inps  modificata"),
        T::Intero("ASS_PRI", &I::m_ASS_PRI).Xml("AssPri").Confronto("Visita - Invialidità - Ass. privata modificata"),
        T::Intero("AUTONOMIA", &I::m_AUTONOMIA)
            .Xml("autonomia")
            .Confronto("Visita - Invialidità -Autonomia  modificata"),
        T::Intero("COD_AZI", &I::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Vis_Invalidita::TR_Vis_Invalidita(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisInvalidita);
    DichiaraChiavi();
}

void TR_Vis_Invalidita::ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, *this); }

std::unique_ptr<TR_Vis_Invalidita> TR_Vis_Invalidita::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                               int codiceVisita, Database *db)
{
    // The keys have no Xml name, so the visit and the company can come only from the arguments.
    return LeggiSottoRecordXML<TR_Vis_Invalidita>(nodo, codiceAzienda, codiceVisita, db);
}

int TR_Vis_Invalidita::ConfrontaImportazione(const TR_Vis_Invalidita &importato, QStringList *log)
{
    // No identity test comes first, since a visit has one such row. An imported 0 counts as a
    // value: a stored CIVILE of 40 against 0 becomes 0, is logged and gives 2.
    return ConfrontaColonne(*this, importato, log);
}

bool TRL_Vis_Invalidita::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaPerVisitaECondizione(kVisInvalidita, filtro, esattamenteUno);
}

bool TRL_Vis_Invalidita::CancellaPerVisita(const TFiltroVisita &filtro)
{
    return CancellaRigheVisita(kVisInvalidita, filtro);
}

// ---------------------------------------------------------------- TR_Vis_Sostanza_Stupefacente

const TabellaColonne<TR_Vis_Sostanza_Stupefacente> &TR_Vis_Sostanza_Stupefacente::Colonne()
{
    using T = TabellaColonne<TR_Vis_Sostanza_Stupefacente>;
    using S = TR_Vis_Sostanza_Stupefacente;
    // COD_SOS travels in the XML but has no Confronto line, because it tells which row this is;
    // only the two flags are merged.
    static const T colonne = {
        T::Intero("COD_VIS", &S::m_COD_VIS).Chiave(),
        // The code, not its description: both archives must share the entries.
        T::Intero("COD_SOS", &S::m_COD_SOS).Chiave().Xml("CodSos"),
        T::Flag("PREGRES", &S::m_PREGRES).Xml("Pregressa").Confronto("Visita - Sost. Stup. - Pregressa modificata"),
        T::Flag("IN_ATTO", &S::m_IN_ATTO).Xml("InAtto").Confronto("Visita - Sost. Stup. - InAtto modificata"),
        T::Intero("COD_AZI", &S::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Vis_Sostanza_Stupefacente::TR_Vis_Sostanza_Stupefacente(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisSostStup);
    DichiaraChiavi();
}

TR_Vis_Sostanza_Stupefacente::~TR_Vis_Sostanza_Stupefacente() = default;

TR_Stupefacente *TR_Vis_Sostanza_Stupefacente::GetStupefacente()
{
    // The entry is held by m_stupefacente, so the record owns it and callers must not delete the
    // pointer.
    return CaricaVoce(m_stupefacente, *this, m_COD_SOS);
}

void TR_Vis_Sostanza_Stupefacente::ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, *this); }

std::unique_ptr<TR_Vis_Sostanza_Stupefacente> TR_Vis_Sostanza_Stupefacente::LeggiXML(const pugi::xml_node &nodo,
                                                                                     int codiceAzienda,
                                                                                     int codiceVisita, Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Sostanza_Stupefacente>(nodo, codiceAzienda, codiceVisita, db);
}

int TR_Vis_Sostanza_Stupefacente::ConfrontaImportazione(const TR_Vis_Sostanza_Stupefacente &importato, QStringList *log)
{
    // Stops before the merge, which would otherwise copy the flags of one substance onto another:
    // codes 3 and 5 give 1 and leave both flags as they were.
    if (m_COD_SOS != importato.m_COD_SOS)
        return 1;
    return ConfrontaColonne(*this, importato, log);
}

bool TRL_Vis_Sostanza_Stupefacente::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaPerVisitaECondizione(kVisSostStup, filtro, esattamenteUno);
}

bool TRL_Vis_Sostanza_Stupefacente::CaricaPerChiave(const TFiltroVisitaSostStup &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisSostStup, CondizioneFiltro(filtro), esattamenteUno);
}

bool TRL_Vis_Sostanza_Stupefacente::CancellaPerVisita(const TFiltroVisita &filtro)
{
    return CancellaRigheVisita(kVisSostStup, filtro);
}

TR_Vis_Sostanza_Stupefacente *TRL_Vis_Sostanza_Stupefacente::Trova(const TFiltroVisitaSostStup &filtro)
{
    // All three codes must be equal. Here 0 is compared like any other number, while in
    // CaricaPerChiave it drops the condition.
    return TrovaRiga(*this, [&](const TR_Vis_Sostanza_Stupefacente &r) {
        return r.GetCOD_AZI() == filtro.GetCOD_AZI() && r.GetCOD_VIS() == filtro.GetCOD_VIS()
            && r.GetCOD_SOS() == filtro.GetCOD_SOS();
    });
}

} // namespace vorkan::records
