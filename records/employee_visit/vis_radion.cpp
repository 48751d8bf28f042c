#include "records/employee_visit/vis_radion.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "records/company/scritturaxml.h"

#include <cmath>

namespace vorkan::records {

using namespace core;

namespace {

const QString kVisRadIon = u"VIS_RAD_ION"_qs;

// The picture "###.##": at most two decimals, no trailing zeros, no leading zero, nothing
// at all for a value that rounds to 0; the comma is the documents' whatever the locale.
QString Dose(double valore)
{
    const double arrotondato = std::round(valore * 100) / 100;
    if (arrotondato == 0)
        return {};
    QString testo = DecimaleXML(arrotondato);
    if (testo.startsWith(u"0,"_qs))
        testo.remove(0, 1);
    else if (testo.startsWith(u"-0,"_qs))
        testo.remove(1, 1);
    return testo;
}

QString DataSegnalibro(const QDate &data) { return FormattaData(u"dd/mm/yyyy"_qs, true, data); }

void Segno(QStringList &righe, bool acceso, const QString &nome)
{
    if (acceso)
        righe << nome + u"=X"_qs;
}

void Linea(QStringList &righe, const QString &nome, const QString &valore) { righe << nome + u'=' + valore; }

} // namespace

const TabellaColonne<TR_Vis_RadIon> &TR_Vis_RadIon::Colonne()
{
    using T = TabellaColonne<TR_Vis_RadIon>;
    using R = TR_Vis_RadIon;
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        T::Codice("IRR_EXT", &R::m_IRR_EXT, ConvertiTriStatoInSN, ConvertiSNInTriStato),
        T::Memo("IRR_EXT_TXT", &R::m_IRR_EXT_TXT),
        T::Codice("IRR_INT", &R::m_IRR_INT, ConvertiTriStatoInSN, ConvertiSNInTriStato),
        T::Memo("IRR_INT_TXT", &R::m_IRR_INT_TXT),
        T::Testo("CLASSIFICAZ", &R::m_CLASSIFICAZ, LunghezzaLettera),
        T::Codice("ESP_PRE_RAI", &R::m_ESP_PRE_RAI, ConvertiTriStatoInSN, ConvertiSNInTriStato),
        T::Reale("ESP_TOTALE", &R::m_ESP_TOTALE),
        T::Reale("ESP_ACCIDEN", &R::m_ESP_ACCIDEN),
        T::Reale("ESP_EMERGEN", &R::m_ESP_EMERGEN),
        T::Reale("ESP_AUT_SPE", &R::m_ESP_AUT_SPE),
        T::Memo("DOS_ACC_COT", &R::m_DOS_ACC_COT),
        T::Reale("DOS_ACC_COV", &R::m_DOS_ACC_COV),
        T::Memo("DOS_EFF_IMT", &R::m_DOS_EFF_IMT),
        T::Reale("DOS_EFF_IMV", &R::m_DOS_EFF_IMV),
        T::Data("DAT_INCORPO", &R::m_DAT_INCORPO),
        T::Testo("IDONEITA", &R::m_IDONEITA, LunghezzaLettera),
        T::Intero("MESI_VAL_ID", &R::m_MESI_VAL_ID),
        T::Testo("IRR_EXT_TIP", &R::m_IRR_EXT_TIP, LunghezzaLettera),
        T::Memo("ESP_PRE_RAI_TXT", &R::m_ESP_PRE_RAI_TXT),
        T::Memo("ESP_TRA_MED_TXT", &R::m_ESP_TRA_MED_TXT),
        T::Memo("CON_ESP_ALT_DAT", &R::m_CON_ESP_ALT_DAT),
        T::Memo("ALT_NOT", &R::m_ALT_NOT),
        T::Memo("NOT_IDO_RAD_ION", &R::m_NOT_IDO_RAD_ION),
        T::Data("DAT_GIU_RAD_ION", &R::m_DAT_GIU_RAD_ION),
        T::Data("DAT_TRS_GIU_RAD_ION", &R::m_DAT_TRS_GIU_RAD_ION),
        T::Testo("MEZ_TRS_GIU_RAD_ION", &R::m_MEZ_TRS_GIU_RAD_ION, LunghezzaMEZ_TRS_GIU_RAD_ION),
        T::Testo("PER_RIF", &R::m_PER_RIF, LunghezzaPER_RIF),
    };
    return colonne;
}

TR_Vis_RadIon::TR_Vis_RadIon(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisRadIon);
    DichiaraChiavi();
}

void TR_Vis_RadIon::PopolaSegnalibri(QStringList &segnalibri) const
{
    QStringList &s = segnalibri;
    Segno(s, m_IRR_EXT == 1, u"irradiazioneEsterna"_qs);
    Segno(s, m_IRR_EXT_TIP == u"I"_qs, u"irradiazioneEsternaCorpoIntero"_qs);
    Segno(s, m_IRR_EXT_TIP == u"P"_qs, u"irradiazioneEsternaPartiDelCorpo"_qs);
    Linea(s, u"irradiazioneEsternaTesto"_qs, m_IRR_EXT_TXT.trimmed());
    Segno(s, m_IRR_INT == 1, u"irradiazioneInterna"_qs);
    Linea(s, u"irradiazioneInternaTesto"_qs, m_IRR_INT_TXT.trimmed());
    Segno(s, m_CLASSIFICAZ == u"A"_qs, u"classeA"_qs);
    Segno(s, m_CLASSIFICAZ == u"B"_qs, u"classeB"_qs);
    Segno(s, m_ESP_PRE_RAI == 1, u"irradiazioniPrecedentiSi"_qs);
    Segno(s, m_ESP_PRE_RAI == 2, u"irradiazioniPrecedentiNo"_qs);
    Linea(s, u"esposizioniPrecedentiTesto"_qs, m_ESP_PRE_RAI_TXT.trimmed());
    Linea(s, u"periodoEsposizione"_qs, m_PER_RIF.trimmed());
    Linea(s, u"espTotmSv"_qs, Dose(m_ESP_TOTALE));
    Linea(s, u"espAccmSv"_qs, Dose(m_ESP_ACCIDEN));
    Linea(s, u"espEmemSv"_qs, Dose(m_ESP_EMERGEN));
    Linea(s, u"espsoggAutSv"_qs, Dose(m_ESP_AUT_SPE));
    Linea(s, u"doseAccParteDelCorpoTesto"_qs, m_DOS_ACC_COT.trimmed());
    Linea(s, u"doseAccParteDelCorpomSv"_qs, Dose(m_DOS_ACC_COV));
    Linea(s, u"doseEffImpTesto"_qs, m_DOS_EFF_IMT.trimmed());
    Linea(s, u"doseEffImpmSv"_qs, Dose(m_DOS_EFF_IMV));
    Linea(s, u"dataIncorporazione"_qs, DataSegnalibro(m_DAT_INCORPO));
    Linea(s, u"esposizioneTrattamentiMedici"_qs, m_ESP_TRA_MED_TXT.trimmed());
    Linea(s, u"altreNotizie"_qs, m_ALT_NOT.trimmed());
    Linea(s, u"modalitaInvioGiudizioRIalDL"_qs, m_MEZ_TRS_GIU_RAD_ION.trimmed());
    const int giudizio = ConvertiCodiceInGiudizioRI(m_IDONEITA);
    Segno(s, giudizio == 1, u"idoneoRI"_qs);
    Segno(s, giudizio == 2, u"idoneoConCondizioniRI"_qs);
    Segno(s, giudizio == 3, u"nonIdoneoRI"_qs);
    Linea(s, u"condizioniIdoneitaRI"_qs, m_NOT_IDO_RAD_ION.trimmed());
    Linea(s, u"contemporaneaEsposizioneRischioRI"_qs, m_CON_ESP_ALT_DAT.trimmed());
    Linea(s, u"dataEspressioneGiudizioRI"_qs, DataSegnalibro(m_DAT_GIU_RAD_ION));
}

bool TRL_Vis_RadIon::CaricaPerVisita(const TFiltroVisita &filtro, bool esattamenteUno)
{
    return CaricaPerVisitaECondizione(kVisRadIon, filtro, esattamenteUno);
}

} // namespace vorkan::records
