#pragma once

#include <QList>
#include <QString>

// Conversions between the code of an enumerated value (0 is "not set"), the text the
// database stores and the text windows and documents show. A stored text that is not
// listed reads as code 0; letter case counts. A code outside the list gives the empty text.
namespace vorkan::core {

// Flags: written "S" or "N", read true only for exactly "S".
QString ConvertiBooleanoInSN(bool valore);
bool ConvertiSNInBooleano(const QString &testo);
// "Sì" or "No", for display.
QString ConvertiBooleanoInSiNo(bool valore);
// One letter per element.
QString ConvertiArrayBooleaniInSN(const QList<bool> &valori);
// The array takes the text's length, each element the flag of its letter; an empty text
// keeps the length and clears every element.
void ConvertiSNInArrayBooleani(const QString &testo, QList<bool> &valori);

// Three-state flags: 0 not set (empty), 1 yes ("S"), 2 no ("N").
QString ConvertiTriStatoInSN(int codice);
int ConvertiSNInTriStato(const QString &testo);
QString GetDescrizioneTriStato(int codice);
// 1 for true, 2 for false.
int ConvertiBooleanoInTriStato(bool valore);

// Sides of the conditions of VIS_NORMOPATOLOGIE.
QString ConvertiLatoNormopatologiaInCodice(int codice);
int ConvertiCodiceInLatoNormopatologia(const QString &testo);
QString GetDescrizioneLatoNormopatologia(int codice);

// IDONEITA of VIS_RAD_ION, the ionising-radiation judgement: "I" 1 fit, "C" 2 fit with
// conditions, "N" 3 unfit, anything else (lower case too) 0.
int ConvertiCodiceInGiudizioRI(const QString &testo);

// TIP_VIM of the protocol tables: the visit kind a protocol exam applies to.
QString ConvertiTipoVisitaProtocolloInCodice(int codice);
int ConvertiCodiceTipoVisita(const QString &testo);

// SESSO of DOTTORI and the employee's sex in exports.
QString ConvertiSessoInCodice(int codice);
int ConvertiCodiceInSesso(const QString &testo);
QString GetDescrizioneSesso(int codice);

// TIP_PRS of AZ_PERSONE.
QString ConvertiTipoPersonaInCodice(int codice);
int ConvertiCodiceInTipoPersona(const QString &testo);
QString GetDescrizioneTipoPersona(int codice);
int ConvertiDescrizioneTipoPersona(const QString &descrizione);

// TIP_ENT of ENTI.
QString ConvertiTipoEnteInCodice(int codice);
int ConvertiCodiceInTipoEnte(const QString &testo);
QString GetDescrizioneTipoEnte(int codice);

// TIPO_DIF of VIS_VISIOTEST.
QString ConvertiDifettoVisivoInCodice(int codice);
int ConvertiCodiceInDifettoVisivo(const QString &testo);
QString GetDescrizioneDifettoVisivo(int codice);

// LENTI_TIPO of VIS_VISIOTEST.
QString ConvertiTipoLentiInCodice(int codice);
int ConvertiCodiceInTipoLenti(const QString &testo);
QString GetDescrizioneTipoLenti(int codice);

// The columns of a Visiotest phoria grid and their letters: 0 "-", 2 to 16 "A" to "O",
// 17 "="; any other column has no letter, any other letter reads as column 0.
QString ConvertiColonnaForiaInLettera(int colonna);
int ConvertiLetteraInColonnaForia(const QString &lettera);

// CORREZ_OD, CORREZ_OS of VIS_VISIOTEST.
QString ConvertiCorrezioneInCodice(int codice);
int ConvertiCodiceInCorrezione(const QString &testo);

// VISIONE_VI, VISIONE_CV of VIS_VISIOTEST.
QString ConvertiVisioneInCodice(int codice);
int ConvertiCodiceInVisione(const QString &testo);

// TL_AM_TEST, TV_AM_TEST, TI_AM_TEST of VIS_VISIOTEST.
QString ConvertiTestAmslerInCodice(int codice);
int ConvertiCodiceInTestAmsler(const QString &testo);

// The substance outcomes of VIS_TEST_DROGHE.
QString ConvertiEsitoDrogaInCodice(int codice);
int ConvertiCodiceInEsitoDroga(const QString &testo);
QString GetDescrizioneEsitoDroga(int codice);

// TIP_NOT of NOTE_GENERICHE (0 a general note).
QString ConvertiTipoNotaInCodice(int codice);
int ConvertiCodiceInTipoNota(const QString &testo);
QString GetDescrizioneTipoNota(int codice);

// TIPO_OFFICE of PERSONALIZZAZIONI.
QString ConvertiTipoOfficeInCodice(int codice);
int ConvertiCodiceInTipoOffice(const QString &testo);
QString GetDescrizioneTipoOffice(int codice);

// PDF_MODE of PERSONALIZZAZIONI.
QString ConvertiModalitaPdfInCodice(int codice);
int ConvertiCodiceInModalitaPdf(const QString &testo);

// CON_CAR of AZIENDE.
QString ConvertiConservazioneCartelleInCodice(int codice);
int ConvertiCodiceInConservazioneCartelle(const QString &testo);
QString GetDescrizioneConservazioneCartelle(int codice);

// TIP_ACC of VIS_VM_DROGHE.
QString ConvertiTipoAccertamentoDrogheInCodice(int codice);
int ConvertiCodiceInTipoAccertamentoDroghe(const QString &testo);
QString GetDescrizioneTipoAccertamentoDroghe(int codice);

// ROT of VIS_VM_DROGHE.
QString ConvertiRiflessoPupillareInCodice(int codice);
int ConvertiCodiceInRiflessoPupillare(const QString &testo);
QString GetDescrizioneRiflessoPupillare(int codice);

// ROMBERG of VIS_VM_DROGHE.
QString ConvertiRombergInCodice(int codice);
int ConvertiCodiceInRomberg(const QString &testo);
QString GetDescrizioneRomberg(int codice);

// LINGUAG of VIS_VM_DROGHE.
QString ConvertiLinguaggioInCodice(int codice);
int ConvertiCodiceInLinguaggio(const QString &testo);
QString GetDescrizioneLinguaggio(int codice);

// PR_IN_N of VIS_VM_DROGHE.
QString ConvertiProvaIndiceNasoInCodice(int codice);
int ConvertiCodiceInProvaIndiceNaso(const QString &testo);
QString GetDescrizioneProvaIndiceNaso(int codice);

// MARCIA of VIS_VM_DROGHE.
QString ConvertiMarciaInCodice(int codice);
int ConvertiCodiceInMarcia(const QString &testo);
QString GetDescrizioneMarcia(int codice);

// ACROMET of VIS_VM_DROGHE.
QString ConvertiAcrometriaInCodice(int codice);
int ConvertiCodiceInAcrometria(const QString &testo);
QString GetDescrizioneAcrometria(int codice);

// OR_SP_T of VIS_VM_DROGHE.
QString ConvertiOrientamentoSpazioTempoInCodice(int codice);
int ConvertiCodiceInOrientamentoSpazioTempo(const QString &testo);
QString GetDescrizioneOrientamentoSpazioTempo(int codice);

// SENSORI of VIS_VM_DROGHE.
QString ConvertiSensorioInCodice(int codice);
int ConvertiCodiceInSensorio(const QString &testo);
QString GetDescrizioneSensorio(int codice);

// The answers of VIS_DIS_NAS.
QString ConvertiDisturbiNasaliInCodice(int codice);
int ConvertiCodiceInDisturbiNasali(const QString &testo);
QString GetDescrizioneDisturbiNasali(int codice);

// DRO_ESITO of VIS_ESITI_A3B.
QString ConvertiEsitoDrogheAllegato3BInCodice(int codice);
int ConvertiCodiceInEsitoDrogheAllegato3B(const QString &testo);
QString GetDescrizioneEsitoDrogheAllegato3B(int codice);

// AMM_UTE of UTENTI.
QString ConvertiTipoUtenteInCodice(int codice);
int ConvertiCodiceInTipoUtente(const QString &testo);
QString GetDescrizioneTipoUtente(int codice);

// Sides of the audiometry, display-screen, upper-limb and musculoskeletal records.
QString ConvertiLatoInCodice(int codice);
int ConvertiCodiceInLato(const QString &testo);

// RSM_RIS of VIS_AUDIO.
QString ConvertiRisultatoAudiometriaRsmInCodice(int codice);
int ConvertiCodiceInRisultatoAudiometriaRsm(const QString &testo);
QString GetDescrizioneRisultatoAudiometriaRsm(int codice);

// TIP_INF of VIS_INFORTUNI.
QString ConvertiTipoInfortunioInCodice(int codice);
int ConvertiCodiceInTipoInfortunio(const QString &testo);
QString GetDescrizioneTipoInfortunio(int codice);

// OBESITA of VIS_RACHIDE.
QString ConvertiObesitaRachideInCodice(int codice);
int ConvertiCodiceInObesitaRachide(const QString &testo);

// ERN_DIS of VIS_RACHIDE.
QString ConvertiErnieDiscaliInCodice(int codice);
int ConvertiCodiceInErnieDiscali(const QString &testo);

// QUA_ACE of VIS_RACHIDE.
QString ConvertiQuandoAcuteInCodice(int codice);
int ConvertiCodiceInQuandoAcute(const QString &testo);
QString GetDescrizioneQuandoAcute(int codice);

// The signs of VIS_RACHIDE.
QString ConvertiSegnoRachideInCodice(int codice);
int ConvertiCodiceInSegnoRachide(const QString &testo);

// LASEGUE, WASSERM of VIS_RACHIDE.
QString ConvertiManovraRachideInCodice(int codice);
int ConvertiCodiceInManovraRachide(const QString &testo);

// RI_L_PE of VIS_RACHIDE.
QString ConvertiRiflessiRachideInCodice(int codice);
int ConvertiCodiceInRiflessiRachide(const QString &testo);

// VAL_CLF of VIS_RACHIDE.
QString ConvertiValutazioneClinicaFunzionaleInCodice(int codice);
int ConvertiCodiceInValutazioneClinicaFunzionale(const QString &testo);

// LOR_LOM, PR_PA_D of VIS_RACHIDE.
QString ConvertiPalpazioneRachideInCodice(int codice);
int ConvertiCodiceInPalpazioneRachide(const QString &testo);

// TP_MDL1 to TP_MDL5 of AZIENDE.
QString ConvertiRuoloMedicoInCodice(int codice);
int ConvertiCodiceInRuoloMedico(const QString &testo);
QString GetDescrizioneRuoloMedico(int codice);

// COD_VAC of the vaccination tables.
QString ConvertiVaccinazioneInCodice(int codice);
int ConvertiCodiceInVaccinazione(const QString &testo);
QString GetDescrizioneVaccinazione(int codice);
int ConvertiDescrizioneVaccinazione(const QString &descrizione);

// TIP_OBB of the vaccination tables.
QString ConvertiObbligoVaccinaleInCodice(int codice);
int ConvertiCodiceInObbligoVaccinale(const QString &testo);
QString GetDescrizioneObbligoVaccinale(int codice);
int ConvertiDescrizioneObbligoVaccinale(const QString &descrizione);

// USA_INS, USA_CUF, RON_SIB of VIS_AUDIO.
QString ConvertiUsoProtesiInCodice(int codice);
int ConvertiCodiceInUsoProtesi(const QString &testo);

// SEC_UDI of VIS_AUDIO.
QString ConvertiSecchezzaUditoInCodice(int codice);
int ConvertiCodiceInSecchezzaUdito(const QString &testo);

// CAL_INS of VIS_AUDIO.
QString ConvertiCaloInsorgenzaInCodice(int codice);
int ConvertiCodiceInCaloInsorgenza(const QString &testo);

// RON_QUA of VIS_AUDIO.
QString ConvertiRonzioQualitaInCodice(int codice);
int ConvertiCodiceInRonzioQualita(const QString &testo);

// STATO of AZ_FATT.
QString ConvertiStatoPagamentoInCodice(int codice);
int ConvertiCodiceInStatoPagamento(const QString &testo);
QString GetDescrizioneStatoPagamento(int codice);
int ConvertiDescrizioneStatoPagamento(const QString &descrizione);

// TIP_PA1, TIP_PA2 of AZ_FATT.
QString ConvertiTipoPagamentoInCodice(int codice);
int ConvertiCodiceInTipoPagamento(const QString &testo);
QString GetDescrizioneTipoPagamento(int codice);
int ConvertiDescrizioneTipoPagamento(const QString &descrizione);

// TIP_PAG of AZIENDE.
QString ConvertiModalitaPagamentoInCodice(int codice);
int ConvertiCodiceInModalitaPagamento(const QString &testo);
QString GetDescrizioneModalitaPagamento(int codice);

// TIP_ATT of SCADENZE_ATT.
QString ConvertiTipoAttivitaInCodice(int codice);
int ConvertiCodiceInTipoAttivita(const QString &testo);
QString GetDescrizioneTipoAttivita(int codice);
int ConvertiDescrizioneTipoAttivita(const QString &descrizione);

// APE_CHI of VISITE (open, closed).
QString ConvertiStatoVisitaInCodice(int codice);
int ConvertiCodiceInStatoVisita(const QString &testo);

// IDONEITA of VIS_RAD_ION.
QString ConvertiIdoneitaRadiazioniInCodice(int codice);
int ConvertiCodiceInIdoneitaRadiazioni(const QString &testo);
QString GetDescrizioneIdoneitaRadiazioni(int codice);

// Night-work fitness (IDO_LVN of VISITE), stored as the number itself.
int ConvertiIdoLvnInCodice(int codice);
int ConvertiCodiceInIdoLvn(int memorizzato);
QString GetDescrizioneIdoLvn(int codice);

// "Codice fiscale" / "C.F.", or "I.S.S." ("Cod. I.S.S." with the prefix) under the San Marino rules.
QString GetEtichettaCodiceFiscale(bool sanMarino, bool lungo, bool prefisso);
// Month 1 to 12 by name; empty otherwise.
QString GetNomeMese(int mese);
// Carcinogen kind 1 to 3.
QString GetDescrizioneTipoCancerogeno(int tipo);
// The text of the audiometry environment with that stored code.
QString GetDescrizioneAmbienteAudiometria(int codice);
// Titmus lens kind 1 to 5.
QString GetDescrizioneLentiTitmus(int tipo);
// Output format 1 to 3 as an extension without the point ("DOC", "ODT", "PDF").
QString GetTipoFile(int formato);
// Office version 1 to 9.
QString GetDescrizioneVersioneOffice(int versione);
// The two choices of the vaccination-list print filter (0, 1).
QString GetDescrizioneFiltroVaccinazioni(int filtro);

// Quote states: key of the row 0 to 4; row of a key (255 when not listed); description of a key.
QString GetChiaveStatoPreventivo(int indice);
int ConvertiChiaveStatoPreventivo(const QString &chiave);
QString GetDescrizioneStatoPreventivo(const QString &chiave);

// Quote rows' pricing mode ("P" "A prestazione", "A" "Annuale", "O" "Orarie", "D" "Annuale
// (a dipendente)") and row kind ("V" "Vis/Man", "S" "Servizio", "E" "Esame"): code to text
// and the exact text back to its code; anything else gives an empty text.
QString DecodificaTipoTariffazione(const QString &codice);
QString CodificaTipoTariffazione(const QString &testo);
QString DecodificaTipoVoce(const QString &codice);
QString CodificaTipoVoce(const QString &testo);

} // namespace vorkan::core
