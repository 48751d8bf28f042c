/*
 * Gathers what the printed audiometry needs and appends it to a list of "key=value" lines, one for
 * each bookmark of the template. The records are loaded first, from the visit to its employee,
 * department and company, then the audiogram is drawn, and the list is touched once all of that
 * has succeeded. Lines made here alternate with the questionnaire rows that RigheCampi makes from
 * Campi(). A closing block with the signature images, the logo and the letterhead is added on
 * request.
 */
#include "records/exams/vis_audio.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/documents/audiogramma.h"
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/identity/impostazioni_installazione.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/rischiorumore.h"
#include "records/exams/esamestampa.h"
#include "records/exams/stampa_visita.h"

#include <QFile>

namespace vorkan::records {

namespace {

QString x(bool condizione) { return condizione ? u"X"_qs : QString(); }
QString data(const QDate &d) { return core::FormattaData(u"dd/mm/yyyy"_qs, true, d); }
// Any value other than 1 and 2, such as 0 for an unanswered question, prints as blank rather than
// as "No".
QString siNo(int triStato)
{
    return triStato == 1 ? u"Sì"_qs : triStato == 2 ? u"No"_qs : QString();
}

// The "none" flag wins over the two ears: stored "SNS" prints "No", "SSN" prints "Sì a dx e sx",
// and the initial "NNN" prints nothing.
QString tappoCerume(const TR_Vis_Audio &a)
{
    if (a.GetTappoCerumeNo())
        return u"No"_qs;
    if (a.GetTappoCerumeDx() && a.GetTappoCerumeSx())
        return u"Sì a dx e sx"_qs;
    if (a.GetTappoCerumeDx())
        return u"Sì a dx"_qs;
    return a.GetTappoCerumeSx() ? u"Sì a sx"_qs : QString();
}

} // namespace

bool TR_Vis_Audio::ValoriStampa(bool comuneTitolare, QStringList &righe, QString &percorsoImmagine, bool intestazione,
                                core::RendererAudiogramma &renderer)
{
    core::Database *db = GetDatabase();
    // Clears the reason of an earlier failed call, so that after this one the last error speaks of
    // this print.
    SetUltimoErrore({});
    // Everything is read before any line is written: a missing part gives no lines.
    TR_Visita *visita = GetVisita();
    // A visit that was not found shows itself by a zero code.
    if (visita->GetCOD_VIS() == 0) {
        SetUltimoErrore(u"Visita non trovata in archivio"_qs);
        return false;
    }
    core::TFiltroDipendente perDipendente;
    perDipendente.SetCodice(visita->GetCOD_DIP());
    perDipendente.SetCOD_AZI(visita->GetCOD_AZI());
    TRL_Dipendente dipendenti(db);
    // The zero code is tested first, so no load is attempted for a visit without an employee; the
    // department and the company below follow the same pattern.
    if (visita->GetCOD_DIP() == 0 || !dipendenti.Carica(perDipendente, {}, true)) {
        SetUltimoErrore(u"Dipendente non trovato in archivio"_qs);
        return false;
    }
    TR_Dipendente *dipendente = dipendenti.GetCorrente();
    core::TFiltroReparto perReparto;
    // The department comes from the employee's own record, while duties, address and telephone
    // come from the history at the visit's date.
    perReparto.SetCodice(dipendente->GetCOD_REP());
    perReparto.SetCOD_AZI(visita->GetCOD_AZI());
    TRL_Reparto reparti(db);
    if (dipendente->GetCOD_REP() == 0 || !reparti.Carica(perReparto, true)) {
        SetUltimoErrore(u"Reparto non trovato in archivio"_qs);
        return false;
    }
    core::TFiltroAzienda perAzienda;
    perAzienda.SetCodice(visita->GetCOD_AZI());
    TRL_Azienda aziende(db);
    if (visita->GetCOD_AZI() == 0 || !aziende.Carica(perAzienda, true)) {
        SetUltimoErrore(u"Azienda non trovata in archivio"_qs);
        return false;
    }
    TR_Dip_Storico *storico = dipendente->GetStoricoAllaData(visita->GetDAT_VIS());

    // Drawing is the last step that can fail and comes after the loads, so a missing record leaves
    // no picture file behind. The caller's path is set just when a file exists.
    const QString immagine = core::GeneraImmagineAudiogramma(renderer);
    if (immagine.isEmpty()) {
        SetUltimoErrore(u"Audiogramma non generato"_qs);
        return false;
    }
    percorsoImmagine = immagine;

    const core::DatiIntestatario titolare = core::GetDatiIntestatario(false);
    // The bare name is kept beside the titled one: the text lines print `firma`, the signature
    // image lines are looked up with `firmatario`.
    const QString firmatario = visita->GetFIRMA().trimmed();
    const QString firma = core::CorreggiTitoloDottore(FirmaTitolata(*visita, firmatario));
    const QString comune = comuneTitolare ? core::ImpostazioniInstallazione::Leggi().Titolare().comune
                                          : dipendente->GetComuneSede();
    const QString provinciaNascita = dipendente->GetPRO_NAS();
    const QString sesso = dipendente->GetSESSO() == 1 ? u"M"_qs : dipendente->GetSESSO() == 2 ? u"F"_qs : QString();

    // Optional pieces drop out with their punctuation: no province of birth, no brackets. For the
    // acoustic rest, answer 1 with 8 hours gives "Sì 8 ore", and answer 1 with 0 hours gives just
    // "Sì".
    righe << u"nomeDottore="_qs + titolare.nome << u"specializzazione="_qs + titolare.qualifica
          << u"secondaRiga="_qs + titolare.secondaRiga << u"firmaDottore="_qs + firma << u"firmaDottore2="_qs + firma
          << u"comuneStampa="_qs + comune << u"nomeAzienda="_qs + aziende.GetCorrente()->GetNOM_AZI()
          << u"nomeReparto="_qs + reparti.GetCorrente()->GetDES_REP()
          << u"mansioneDipendente="_qs + storico->GetDescrizioniMansioni()
          << u"cognomeDipendente="_qs + dipendente->GetCOGNOME() << u"nomeDipendente="_qs + dipendente->GetNOME()
          << u"sessoDipendente="_qs + sesso
          << u"comuneProvinciaNascitaDipendente="_qs + dipendente->GetCOM_NAS()
                 + (provinciaNascita.isEmpty() ? QString() : u" ("_qs + provinciaNascita + u')')
          << u"dataNascitaDipendente="_qs + data(dipendente->GetDAT_NAS())
          << u"indirizzoDipendente="_qs + storico->GetCOM_DIP() + u" ("_qs + storico->GetPRO_DIP() + u") "_qs
                 + storico->GetCAP_DIP() + u' ' + storico->GetIND_DIP()
          << u"telefonoDipendente="_qs + storico->GetTELEFON() << u"dataVisita="_qs + data(visita->GetDAT_VIS())
          << u"condottaIn="_qs + core::GetDescrizioneAmbienteAudiometria(m_AMBIENTE)
          << u"lexdba="_qs
                 + GetValoreRischioRumore(visita->GetCOD_AZI(), visita->GetCOD_DIP(), visita->GetDAT_VIS(), db)
          << u"raffreddore="_qs + (m_RAFFREDDORE ? u"Sì"_qs : u"No"_qs) << u"tappoCerume="_qs + tappoCerume(*this)
          << u"riposoAcustico="_qs + siNo(m_RIP_ACU)
                 + (m_ORE_RIP_ACU != 0 ? u' ' + QString::number(m_ORE_RIP_ACU) + u" ore"_qs : QString())
          << u"risultato="_qs + visita->GetVAL_RIS() << u"diagnosi="_qs + m_DIAGN;
    // The questionnaire is split over three calls with consecutive bounds, so that the boxes
    // computed here fall between its parts.
    RigheCampi(righe, *this, Campi(), 1, 2);
    // One code fills two boxes: 1 ticks right, 2 left, 3 both, 4 "does not remember"; 0 leaves all
    // three blank.
    righe << u"utiteDx="_qs + x(m_SOT_DOV == 1 || m_SOT_DOV == 3) << u"utiteSx="_qs + x(m_SOT_DOV == 2 || m_SOT_DOV == 3)
          << u"utiteNonRicorda="_qs + x(m_SOT_DOV == 4);
    RigheCampi(righe, *this, Campi(), 2, 3);
    // Here "both ears" is 4, not 3 as above, because 1 is taken by normal hearing: 2 ticks right,
    // 3 left, 4 both.
    righe << u"secondoLeiUditoNormale="_qs + x(m_SEC_UDI == 1)
          << u"secondoLeiUditoRidottoDx="_qs + x(m_SEC_UDI == 2 || m_SEC_UDI == 4)
          << u"secondoLeiUditoRidottoSx="_qs + x(m_SEC_UDI == 3 || m_SEC_UDI == 4);
    RigheCampi(righe, *this, Campi(), 3, 4);
    if (!intestazione)
        return true;

    // The duties here are those of the visit itself, unlike `mansioneDipendente`, which takes them
    // from the employee's history.
    righe << u"datiDipendente="_qs + dipendente->GetNOM_DIP() + u" nato a "_qs + dipendente->GetCOM_NAS() + u" ("_qs
                 + provinciaNascita + u") "_qs + u" il "_qs + data(dipendente->GetDAT_NAS())
          << u"datiDitta="_qs + aziende.GetCorrente()->GetNOM_AZI()
          << u"datiMansione="_qs + visita->GetDescrizioneMansioni()
          << u"dataLuogoVisita="_qs + core::DataEmissioneStampa(visita->GetDAT_VIS()) + u' ' + comune
          << RigaImmagineFirma(u"immagineFirmaDottore="_qs, firmatario)
          << RigaImmagineFirma(u"immagineFirmaDottore2="_qs, firmatario);
    AggiungiRigaLogo(righe);
    righe << RigaIntestazione(titolare);
    return true;
}

} // namespace vorkan::records
