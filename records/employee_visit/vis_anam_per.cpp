/*
 * Holds the personal-anamnesis row of a visit and moves it between the database, XML and the
 * comparison made on import. One column table drives all of this, so most methods only hand it to
 * shared helpers and pass on their errors. A record built for insert starts from the values of a
 * preset row, matched to its own columns by name. A record read from XML avoids that step by being
 * built in another state and switched to insert afterwards.
 */
#include "records/employee_visit/vis_anam_per.h"

#include "core/base/conversioni.h"
#include "records/company/predefiniti.h"
#include "records/employee_visit/colonnexml.h"
#include "records/employee_visit/registro.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

namespace {

// Kept apart from the column table: SetTabella ties the record to this name, while Colonne() lists
// only what the row contains.
const QString kTabellaAnamnesi = u"VIS_ANAM_PER"_qs;

} // namespace

const TabellaColonne<TR_Vis_Anam_Per> &TR_Vis_Anam_Per::Colonne()
{
    using T = TabellaColonne<TR_Vis_Anam_Per>;
    using A = TR_Vis_Anam_Per;
    // Each line ties a database column to a member, and the optional parts decide where else it
    // takes part: Xml names its element, Voce makes it travel as a code table's description,
    // Confronto gives the log line for a difference. The first argument is also what
    // prendiPredefiniti matches on, so renaming a column only here silently loses its preset.
    // ABORT_S and ABORT_V share one code table, Aborti. Codice columns, such as AVIS, take a pair
    // of converters, to the stored S/N form and back, and the two must stay inverse. COD_VIS and
    // COD_AZI have neither Xml nor Confronto: the caller of LeggiXML supplies them.
    static const T colonne = {
        T::Intero("COD_VIS", &A::m_COD_VIS).Chiave(),
        T::Intero("PARTO", &A::m_PARTO)
            .Xml("parto")
            .Voce(int(TipoTabella::Parto))
            .Confronto("Visita - Anamnesi Personale - Parto modificata"),
        T::Intero("SVI_PSI", &A::m_SVI_PSI)
            .Xml("SviPsi")
            .Voce(int(TipoTabella::SviluppoPsicofisico))
            .Confronto("Visita - Anamnesi Personale - Sviluppo psicofisico modificato"),
        T::Intero("ATT_FIS", &A::m_ATT_FIS)
            .Xml("AttFis")
            .Voce(int(TipoTabella::AttivitaFisica))
            .Confronto("Visita - Anamnesi Personale - Attività Fisica modificata"),
        T::Reale("ATT_MOT", &A::m_ATT_MOT)
            .Xml("AttMot")
            .Confronto("Visita - Anamnesi Personale - Attività Motoria modificata"),
        T::Intero("FOR_MAN", &A::m_FOR_MAN)
            .Xml("ForMan")
            .Voce(int(TipoTabella::Mangiatore))
            .Confronto("Visita - Anamnesi Personale - Dieta modificata"),
        T::Intero("POR_FRV", &A::m_POR_FRV)
            .Xml("PorFrV")
            .Confronto("Visita - Anamnesi Personale - Porzioni Frutta Verdura modificata"),
        T::Intero("CAFFE", &A::m_CAFFE)
            .Xml("Caffe")
            .Voce(int(TipoTabella::Caffe))
            .Confronto("Visita - Anamnesi Personale - Caffè modificato"),
        T::Intero("BEVIT", &A::m_BEVIT)
            .Xml("Bevit")
            .Voce(int(TipoTabella::Bevitore))
            .Confronto("Visita - Anamnesi Personale - Bevitore modificato"),
        T::Intero("FUMAT", &A::m_FUMAT)
            .Xml("Fumat")
            .Voce(int(TipoTabella::Fumatore))
            .Confronto("Visita - Anamnesi Personale - Fumatore modificato"),
        T::Intero("ALV_REG", &A::m_ALV_REG)
            .Xml("AlvReg")
            .Voce(int(TipoTabella::AlvoRegolare))
            .Confronto("Visita - Anamnesi Personale - Alvo Regolare modificato"),
        T::Testo("HOBBY", &A::m_HOBBY, LunghezzaHOBBY)
            .Xml("Hobby")
            .Confronto("Visita - Anamnesi Personale - Hobby modificato"),
        T::Intero("GRUPPO", &A::m_GRUPPO)
            .Xml("Gruppo")
            .Voce(int(TipoTabella::GruppoSanguigno))
            .Confronto("Visita - Anamnesi Personale - Gruppo modificata"),
        T::Intero("RH", &A::m_RH)
            .Xml("RH")
            .Voce(int(TipoTabella::RH))
            .Confronto("Visita - Anamnesi Personale - RH modificata"),
        T::Codice("AVIS", &A::m_AVIS, ConvertiTriStatoInSN, ConvertiSNInTriStato)
            .Xml("Avis")
            .Confronto("Visita - Anamnesi Personale - Avis modificata"),
        T::Intero("DIU_REG", &A::m_DIU_REG)
            .Xml("DiuReg")
            .Voce(int(TipoTabella::Diuresi))
            .Confronto("Visita - Anamnesi Personale - Diuresi regolare modificata"),
        T::Intero("SONNO", &A::m_SONNO)
            .Xml("Sonno")
            .Voce(int(TipoTabella::Sonno))
            .Confronto("Visita - Anamnesi Personale - Sonno modificata"),
        T::Intero("USO_FAR", &A::m_USO_FAR)
            .Xml("UsoFar")
            .Voce(int(TipoTabella::UsoFarmaci))
            .Confronto("Visita - Anamnesi Personale - Uso Farmaci modificata"),
        T::Intero("MENAR", &A::m_MENAR)
            .Xml("Menar")
            .Voce(int(TipoTabella::Menarca))
            .Confronto("Visita - Anamnesi Personale - Menarca modificata"),
        T::Intero("MENOP", &A::m_MENOP)
            .Xml("Menop")
            .Voce(int(TipoTabella::Menopausa))
            .Confronto("Visita - Anamnesi Personale - Menopausa modificata"),
        T::Intero("ABORT_S", &A::m_ABORT_S)
            .Xml("AbortiS")
            .Voce(int(TipoTabella::Aborti))
            .Confronto("Visita - Anamnesi Personale - Aborti Spontanei modificata"),
        T::Intero("MESTR", &A::m_MESTR)
            .Xml("Mestr")
            .Voce(int(TipoTabella::Mestruazioni))
            .Confronto("Visita - Anamnesi Personale - Mestruazioni modificate"),
        T::Intero("GRAVI", &A::m_GRAVI)
            .Xml("Gravi")
            .Voce(int(TipoTabella::Gravidanza))
            .Confronto("Visita - Anamnesi Personale - Gravidanze modificate"),
        T::Intero("ABORT_V", &A::m_ABORT_V)
            .Xml("AbortiV")
            .Voce(int(TipoTabella::Aborti))
            .Confronto("Visita - Anamnesi Personale - Aborti Volontari modificati"),
        T::Intero("CONTR", &A::m_CONTR)
            .Xml("Contr")
            .Voce(int(TipoTabella::UsoContraccettivi))
            .Confronto("Visita - Anamnesi Personale - Contraccettivi modificati"),
        T::Intero("CON_GEN", &A::m_CON_GEN)
            .Xml("ConGen")
            .Voce(int(TipoTabella::CondizioniGenerali))
            .Confronto("Visita - Anamnesi Personale - Condizioni Generali modificate"),
        T::Intero("STR_SCH", &A::m_STR_SCH)
            .Xml("StrSch")
            .Voce(int(TipoTabella::StrutturaScheletrica))
            .Confronto("Visita - Anamnesi Personale - Struttura Scheletricia modificata"),
        T::Intero("STATURA", &A::m_STATURA)
            .Xml("Statura")
            .Confronto("Visita - Anamnesi Personale - Statura modificata"),
        T::Intero("UNI_ALC", &A::m_UNI_ALC)
            .Xml("UniAlc")
            .Confronto("Visita - Anamnesi Personale - Unità Alcoliche modificate"),
        T::Memo("FARMACI", &A::m_FARMACI).Xml("Farmaci").Confronto("Visita - Anamnesi Personale - Farmaci modificati"),
        T::Intero("PAR_TER", &A::m_PAR_TER)
            .Xml("ParTer")
            .Confronto("Visita - Anamnesi Personale - Parti Termine modificati"),
        T::Intero("PAR_PRE", &A::m_PAR_PRE)
            .Xml("ParPre")
            .Confronto("Visita - Anamnesi Personale - Parti Prematuri modificai"),
        T::Intero("FIG_VIV", &A::m_FIG_VIV)
            .Xml("FigViv")
            .Confronto("Visita - Anamnesi Personale - Figli Viventi modificati"),
        T::Intero("DIGEST", &A::m_DIGEST)
            .Xml("Digest")
            .Voce(int(TipoTabella::Digestione))
            .Confronto("Visita - Anamnesi Personale - Digestione modificata"),
        T::Codice("USO_DRO", &A::m_USO_DRO, ConvertiTriStatoInSN, ConvertiSNInTriStato)
            .Xml("UsoDroghe")
            .Confronto("Visita - Anamnesi Personale - Uso Droghe modificata"),
        T::Codice("ASMIGE", &A::m_ASMIGE, ConvertiTriStatoInSN, ConvertiSNInTriStato)
            .Xml("Asmigene")
            .Confronto("Visita - Anamnesi Personale - Asmigene  modificata"),
        T::Codice("RINOC", &A::m_RINOC, ConvertiTriStatoInSN, ConvertiSNInTriStato)
            .Xml("Rinocongiuntiviti")
            .Confronto("Visita - Anamnesi Personale - Rinocongiuntiviti modificate"),
        T::Codice("DERMA", &A::m_DERMA, ConvertiTriStatoInSN, ConvertiSNInTriStato)
            .Xml("Dermatologiche")
            .Confronto("Visita - Anamnesi Personale - Dermatologiche modificate"),
        T::Testo("DET_DRO", &A::m_DET_DRO, 100)
            .Xml("DettaglioDroghe")
            .Confronto("Visita - Anamnesi Personale - Dettaglio Droghe modificate"),
        T::Codice("DIS_ELE", &A::m_DIS_ELE, ConvertiTriStatoInSN, ConvertiSNInTriStato)
            .Xml("HasDispositiviElettronici")
            .Confronto("Visita - Anamnesi Personale - Ha Dispositivi Elettrici Impiantati modificati"),
        T::Testo("DES_DIS", &A::m_DES_DIS, 255)
            .Xml("DesDispositiviElettronici")
            .Confronto("Visita - Anamnesi Personale - Descrizione Dispositivi Elettrici Impiantati modificata"),
        T::Intero("COD_AZI", &A::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Vis_Anam_Per::TR_Vis_Anam_Per(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kTabellaAnamnesi);
    DichiaraChiavi();
    // Presets belong to new rows only. The state is tested just here, so a later
    // SetStato(tstrInsert) does not bring them in, which LeggiXML relies on. Building a record for
    // insert therefore costs a database read.
    if (stato == tstrInsert)
        prendiPredefiniti();
}

TR_Vis_Anam_Per::~TR_Vis_Anam_Per() = default;

// Fills the members from the preset row by walking the preset's columns and looking each one up
// here by name. No member is named, so a column added to both tables under one name is picked up
// without a change to this method.
void TR_Vis_Anam_Per::prendiPredefiniti()
{
    TRL_Default_Anamnesi_Personale predefiniti(DatabaseDi(*this));
    if (!predefiniti.Carica()) {
        // An empty error text means there is simply no preset row, which is normal and not logged.
        // A failed read is logged but does not stop the caller: in both cases the members keep
        // their initial values and the new record can still be used.
        if (!predefiniti.GetUltimoErrore().isEmpty())
            qCWarning(registroDipendentiVisite).noquote()
                << "personal-anamnesis presets not read:" << predefiniti.GetUltimoErrore();
        return;
    }
    // The preset row names its columns as this table does.
    using P = TR_Default_Anamnesi_Personale;
    // The return above keeps index 0 valid. Only the first preset row counts. The reference points
    // into the local list, so it must not outlive this method.
    const TR_Default_Anamnesi_Personale &riga = *predefiniti.Elemento(0);
    const auto &mie = Colonne();
    for (const auto &c : P::Colonne().Colonne())
        if (const auto *mia = mie.Trova(c.def.nome))
            mie.Leggi(*this, *mia, P::Colonne().ValoreDi(riga, c), nullptr);
}

bool TR_Vis_Anam_Per::ScriviXML(pugi::xml_node nodo, CacheVoci *cache)
{
    QString errore;
    if (ScriviColonneXML(nodo, *this, cache, errore))
        return true;
    // Without this the reason would be lost with the local string, and the caller would see only
    // false.
    SetUltimoErrore(errore);
    return false;
}

std::unique_ptr<TR_Vis_Anam_Per> TR_Vis_Anam_Per::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                           int codiceVisita, Database *db)
{
    // Every column comes from the element: the presets a new row would read are not needed.
    auto r = std::make_unique<TR_Vis_Anam_Per>(tstrUpdate, db);
    // Set after construction, so that the constructor's insert branch has not run but the record
    // still counts as new when it is saved.
    r->SetStato(tstrInsert);
    // Both codes come from the caller, not from the element, so the row is attached to the visit
    // being imported into, whatever its codes were where the XML was written. They are set before
    // the columns are read, so a record that fails to read has them too.
    r->m_COD_AZI = codiceAzienda;
    r->m_COD_VIS = codiceVisita;
    QString errore;
    if (!LeggiColonneXML(nodo, *r, errore))
        r->SetUltimoErrore(errore);
    return r;
}

int TR_Vis_Anam_Per::ConfrontaImportazione(const TR_Vis_Anam_Per &importato, QStringList *log)
{
    // Overwrites this record's differing columns with the imported values. With STATURA 170 here
    // and 172 in the import, the member becomes 172, the log gains its "Statura modificata" line
    // and the result is 2; with no difference it is 1. COD_VIS and COD_AZI are left as they are,
    // so the row stays with its own visit.
    return ConfrontaColonne(*this, importato, log);
}

} // namespace vorkan::records
