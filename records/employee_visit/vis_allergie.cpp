/*
 * Maps two kinds of a visit's rows, allergies and carcinogen exposures, between the database, XML
 * and the comparison made on import. Each record class describes its columns once in Colonne(),
 * and reading, writing and comparing all work from that table through helpers shared with other
 * sub-records. The list classes load rows by visit or by key, delete a visit's rows and search the
 * rows already loaded. The carcinogen side departs from this pattern in two places: its agent is
 * looked up in a table of its own, and its comparison stops early when the agents differ.
 */
#include "records/employee_visit/vis_allergie.h"

#include "records/employee_visit/colonnexml.h"
#include "records/employee_visit/registro.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

namespace {

// The record and its list both take the table name from here, so saves, loads and deletes act on
// the same table.
const QString kVisAllergie = u"VIS_ALLERGIE"_qs;
const QString kVisCancerogeni = u"VIS_CANCEROGENI"_qs;

} // namespace

// ---------------------------------------------------------------- TR_Vis_Allergia

const TabellaColonne<TR_Vis_Allergia> &TR_Vis_Allergia::Colonne()
{
    using T = TabellaColonne<TR_Vis_Allergia>;
    using A = TR_Vis_Allergia;
    // Built on the first call and shared by every record. COD_VIS and COD_AZI have no Xml name
    // because LeggiXML gets them as arguments. COD_ALL is a key but still has a Confronto text, so
    // an import can change the allergy of an existing row.
    static const T colonne = {
        T::Intero("COD_VIS", &A::m_COD_VIS).Chiave(),
        T::Intero("COD_ALL", &A::m_COD_ALL)
            .Chiave()
            .Xml("descrizione")
            .Voce(int(TipoTabella::Allergia))
            .Confronto("Visita - Allergie - Allergia modificata"),
        T::Intero("COD_AZI", &A::m_COD_AZI).Chiave(),
        T::Testo("NOT_ALL", &A::m_NOT_ALL, LunghezzaNOT_ALL)
            .Xml("note")
            .Confronto("Visita - Allergie - Note allergia modificate"),
    };
    return colonne;
}

TR_Vis_Allergia::TR_Vis_Allergia(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisAllergie);
    DichiaraChiavi();
}

TR_Vis_Allergia::~TR_Vis_Allergia() = default;

// The entry is held in m_allergia: the record owns it, and the caller must not delete it.
TR_Allergia *TR_Vis_Allergia::GetAllergia() { return CaricaVoce(m_allergia, *this, m_COD_ALL); }

bool TR_Vis_Allergia::ScriviXML(pugi::xml_node nodo, CacheVoci *cache)
{
    QString errore;
    if (ScriviColonneXML(nodo, *this, cache, errore))
        return true;
    // The column writer reports through a string; it is put on the record so that a caller finds
    // the reason in GetUltimoErrore, as after a failed save.
    SetUltimoErrore(errore);
    return false;
}

std::unique_ptr<TR_Vis_Allergia> TR_Vis_Allergia::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                           int codiceVisita, Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Allergia>(nodo, codiceAzienda, codiceVisita, db);
}

int TR_Vis_Allergia::ConfrontaImportazione(const TR_Vis_Allergia &importato, QStringList *log)
{
    // Changes this record, not the imported one, so the row still has to be saved when the result
    // is 2.
    return ConfrontaColonne(*this, importato, log);
}

bool TRL_Vis_Allergie::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaPerVisitaECondizione(kVisAllergie, filtro, esattamenteUno);
}

bool TRL_Vis_Allergie::CaricaPerChiave(const TFiltroVisitaAllergia &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisAllergie, CondizioneFiltro(filtro), esattamenteUno);
}

bool TRL_Vis_Allergie::CancellaPerVisita(const TFiltroVisita &filtro)
{
    return CancellaRigheVisita(kVisAllergie, filtro);
}

TR_Vis_Allergia *TRL_Vis_Allergie::Trova(const TFiltroVisitaAllergia &filtro)
{
    // Looks only at rows already in memory, so a load must come first. All three codes must be
    // equal: unlike in CaricaPerChiave, a 0 in the filter is no wildcard and matches only a row
    // that holds 0.
    return TrovaRiga(*this, [&](const TR_Vis_Allergia &r) {
        return r.GetCOD_AZI() == filtro.GetCOD_AZI() && r.GetCOD_VIS() == filtro.GetCOD_VIS()
            && r.GetCOD_ALL() == filtro.GetCOD_ALL();
    });
}

// ---------------------------------------------------------------- TR_Vis_Cancerogeni

const TabellaColonne<TR_Vis_Cancerogeni> &TR_Vis_Cancerogeni::Colonne()
{
    using T = TabellaColonne<TR_Vis_Cancerogeni>;
    using C = TR_Vis_Cancerogeni;
    // COD_SOS has no Confronto text, since ConfrontaImportazione deals with a different agent
    // before the columns are compared. TIP_SOS travels as its number, while UMI_RIS and UMI_TEM
    // have a Voce and travel as descriptions.
    static const T colonne = {
        T::Intero("COD_VIS", &C::m_COD_VIS).Chiave(),
        // The agent's own code: the receiving archive must know the same codes.
        T::Intero("COD_SOS", &C::m_COD_SOS).Chiave().Xml("CodSos"),
        T::Intero("TIP_SOS", &C::m_TIP_SOS).Xml("TipSos").Confronto("Visita - TipSos modificata"),
        T::Intero("UMI_RIS", &C::m_UMI_RIS)
            .Xml("UMiRis")
            .Voce(int(TipoTabella::UnitaMisuraRischi))
            .Confronto("Visita - UMiRis modificata"),
        T::Testo("VAL_RIS", &C::m_VAL_RIS, LunghezzaVAL_RIS).Xml("ValRis").Confronto("Visita - ValRis modificata"),
        T::Intero("UMI_TEM", &C::m_UMI_TEM)
            .Xml("UMiTem")
            .Voce(int(TipoTabella::UnitaMisuraTempo))
            .Confronto("Visita - UMiTem modificata"),
        T::Intero("VAL_TEM", &C::m_VAL_TEM).Xml("ValTem").Confronto("Visita - ValTem modificata"),
        T::Intero("COD_AZI", &C::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Vis_Cancerogeni::TR_Vis_Cancerogeni(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisCancerogeni);
    DichiaraChiavi();
}

TR_Vis_Cancerogeni::~TR_Vis_Cancerogeni() = default;

TR_Cancerogeni *TR_Vis_Cancerogeni::GetCancerogeno()
{
    // A lookup, never saved: a new substance record would read the next free code.
    if (!m_cancerogeno)
        m_cancerogeno = std::make_unique<TR_Cancerogeni>(tstrNessuno, DatabaseDi(*this));
    TFiltroCancerogeni filtro;
    filtro.SetCOD_SOS(m_COD_SOS);
    TRL_Cancerogeni lista(DatabaseDi(*this));
    // A code of 0 skips the read, leaving the list without an error, so the call goes on to the
    // blank copy with no warning. The last argument asks for exactly one row.
    if (m_COD_SOS != 0 && lista.Carica(filtro, u"DESCRIZ"_qs, true)) {
        // The list dies with this call, so its row is copied into the record's own object. That
        // object is reused: a pointer from an earlier call shows the new agent after this one.
        m_cancerogeno->CreaCopia(*lista.Elemento(0));
        return m_cancerogeno.get();
    }
    if (!lista.GetUltimoErrore().isEmpty())
        qCWarning(registroDipendentiVisite).noquote()
            << "carcinogen" << m_COD_SOS << "not read:" << lista.GetUltimoErrore();
    // It must not show the agent of the code it held before.
    m_cancerogeno->CreaCopia(TR_Cancerogeni(tstrNessuno, DatabaseDi(*this)));
    // Not null even when nothing was found, so a caller tells the two cases apart by the content
    // and not by the pointer.
    return m_cancerogeno.get();
}

TR_UnitaMisuraRischi *TR_Vis_Cancerogeni::GetUnitaMisuraRischio()
{
    return CaricaVoce(m_unitaRischio, *this, m_UMI_RIS);
}

TR_UnitaMisuraTempo *TR_Vis_Cancerogeni::GetUnitaMisuraTempo() { return CaricaVoce(m_unitaTempo, *this, m_UMI_TEM); }

bool TR_Vis_Cancerogeni::ScriviXML(pugi::xml_node nodo, CacheVoci *cache)
{
    QString errore;
    if (ScriviColonneXML(nodo, *this, cache, errore))
        return true;
    SetUltimoErrore(errore);
    return false;
}

std::unique_ptr<TR_Vis_Cancerogeni> TR_Vis_Cancerogeni::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                 int codiceVisita, Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Cancerogeni>(nodo, codiceAzienda, codiceVisita, db);
}

int TR_Vis_Cancerogeni::ConfrontaImportazione(const TR_Vis_Cancerogeni &importato, QStringList *log)
{
    // With agent 5 here and 7 in the import the result is 1 and the log stays untouched, even if
    // the values differ too. With agent 5 on both sides, a different VAL_TEM is taken and logged,
    // and the result is 2.
    if (m_COD_SOS != importato.m_COD_SOS)
        return 1;
    return ConfrontaColonne(*this, importato, log);
}

bool TRL_Vis_Cancerogeni::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaPerVisitaECondizione(kVisCancerogeni, filtro, esattamenteUno);
}

bool TRL_Vis_Cancerogeni::CaricaPerChiave(const TFiltroVisitaCancerogeni &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kVisCancerogeni, CondizioneFiltro(filtro), esattamenteUno);
}

bool TRL_Vis_Cancerogeni::CancellaPerVisita(const TFiltroVisita &filtro)
{
    return CancellaRigheVisita(kVisCancerogeni, filtro);
}

TR_Vis_Cancerogeni *TRL_Vis_Cancerogeni::Trova(const TFiltroVisitaCancerogeni &filtro)
{
    // Matches on the full key, as the allergy search does, with the agent's code in place of the
    // allergy's.
    return TrovaRiga(*this, [&](const TR_Vis_Cancerogeni &r) {
        return r.GetCOD_AZI() == filtro.GetCOD_AZI() && r.GetCOD_VIS() == filtro.GetCOD_VIS()
            && r.GetCOD_SOS() == filtro.GetCOD_SOS();
    });
}

} // namespace vorkan::records
