/*
 * Holds two fixed tables of names and answers two questions from them: which bookmarks the Word
 * print of a template writes, and which names the quick print of a layout fills. The first answer
 * is read straight from its table. The second builds on the first: the layout leads to a Word
 * template, that template's list is fetched and stripped of the names that belong to further
 * copies, and the names known only to the quick print are appended. A change to a Word template's
 * list therefore also changes the quick prints that refer to it. The tables are constant, so the
 * lookups share no changing state and can be called in any order.
 */
#include "documents/output/templates/segnalibripredefiniti.h"

#include "documents/output/templates/impaginazionecampi.h"

#include <QRegularExpression>

namespace vorkan::documents {

namespace {

// The names each template's print writes, in its filler's order: made from the prints
// themselves (PrototipiPredefiniti in documents/output/stampe/tests fails when a print
// writes a name missing here). A name ending in a copy's suffix belongs to that copy;
// templates whose prints write the same names share their entry.
struct Voce {
    // Template names contain blanks, as in "astensione maternita fino parto", so a blank cannot
    // separate them. The parts are not trimmed after the split: a blank next to a '|' would become
    // part of the name and the template would no longer be found.
    const char16_t *modelli;    // separated by '|'
    // Word does not allow blanks in bookmark names, so a blank is free to serve as the separator
    // here. The order of the names is the order in which callers receive them.
    const char16_t *segnalibri; // separated by blanks
};

// Long lists are written as adjacent literals, which the language joins with nothing in between,
// so each piece but the last must end with its separator. Without the blank after nomeDipendente3
// in the first entry, the list would hold the single name "nomeDipendente3comuneNascitaDipendente"
// in place of two. The same goes for the '|' where template names run over several lines. Names
// are keys, not prose: spellings such as dataSopalluogo2 or fumaAbiltualmenteSi have to stay equal
// to what the print writes. Word also limits a bookmark name to 40 characters, a length that
// dataTrasmissioneDatoreLavoroSoloData_CI1 already reaches.
constexpr Voce kVoci[] = {
    {u"astensione maternita|astensione maternita fino parto|maternita interdizione anticipata",
     u"nomeDottore specializzazione secondaRiga nomeDipendente nomeDipendente2 nomeDipendente3 "
     u"comuneNascitaDipendente provinciaNascitaDipendente dataNascitaDipendente nomeAzienda "
     u"comuneSedeAzienda provinciaSedeAzienda indirizzoSedeAzienda mansioneDipendente comuneStampa "
     u"dataStampa firma"},
    {u"audiometria e scheda audiologica",
     u"nomeDottore specializzazione secondaRiga firmaDottore firmaDottore2 comuneStampa nomeAzienda "
     u"nomeReparto mansioneDipendente cognomeDipendente nomeDipendente sessoDipendente "
     u"comuneProvinciaNascitaDipendente dataNascitaDipendente indirizzoDipendente telefonoDipendente "
     u"dataVisita condottaIn lexdba raffreddore tappoCerume riposoAcustico risultato diagnosi "
     u"esposizioneRumoriSi esposizioneRumoriNo soffertoUtiteSi soffertoUtiteNo utiteDx utiteSx "
     u"utiteNonRicorda utiteEta interventiChirurgiciSi interventiChirurgiciNo traumaCranicoSi "
     u"traumaCranicoNo malattieOrecchioSi malattieOrecchioNo malattieOrecchioQuali usatoStreptomicinaSi "
     u"usatoStreptomicinaNo usatoChinicoSi usatoChinicoNo usatoAntibioticiSi usatoAntibioticiNo "
     u"usatoSalicilatiSi usatoSalicilatiNo usatoDiureticiSi usatoDiureticiNo espostoAgentiOtotossiciSi "
     u"espostoAgentiOtotossiciNo agentiOtotossiciQuali usaInsertiMai usaInsertiSaltuariamente "
     u"usaInsertiSempre usaCuffieMai usaCuffieSaltuariamente usaCuffieSempre secondoLeiUditoNormale "
     u"secondoLeiUditoRidottoDx secondoLeiUditoRidottoSx caloUditoTempo caloInsortoLentamente "
     u"caloInsortoBruscamente ronziiSibiliMai ronziiSibiliSaltuariamente ronziiSibiliSempre "
     u"ronziiFineLavoro ronziiDuranteLavoro ronziiSenzaRapportiLavoro altriDisturbi noteSchedaAudiologica"},
    {u"audit|audit_c",
     u"punteggio_audit punteggio_audit_clinico nome_azienda data_visita dati_dipendente mansione "
     u"luogo_visita nomedottore specializzazione secondariga firmadottore intestazione datiDipendente "
     u"datiDitta datiMansione dataLuogoVisita firma immagineFirmaDottore"},
    {u"avviso dipendenti assenti a visita medica",
     u"nomeDottore specializzazione secondaRiga ragioneSociale indirizzoSedeLegale capSedeLegale cittaSedeLegale "
     u"provinciaSedeLegale dataStampa comuneStampa firmaDottore elencoDipendentiAssenti"},
    {u"avviso_appuntamento_dottore",
     u"nomeDottore specializzazione secondaRiga ragioneSociale cittaSedeLegale provinciaSedeLegale "
     u"capSedeLegale indirizzoSedeLegale nomeDottore2 fax email firma"},
    {u"avviso_appuntamento_infermiere",
     u"nomeDottore specializzazione secondaRiga ragioneSociale cittaSedeLegale provinciaSedeLegale "
     u"capSedeLegale indirizzoSedeLegale fax email firma"},
    {u"cambio_medico",
     u"nomeDottore specializzazione secondaRiga ragioneSociale cittaSedeLegale provinciaSedeLegale "
     u"capSedeLegale indirizzoSedeLegale nomeDottore2 nomeDottore3 fax email firma"},
    {u"cartella_sanitaria_frontespizio_A3",
     u"nomeDottore specializzazione secondaRiga riferimentoNormativa dipendenteCognome dipendenteNome "
     u"dipendenteCognome2 dipendenteNome2 dipendenteSesso dipendenteComuneNascita dipendenteDataNascita "
     u"dipendenteCodiceFiscale riferimentoCodiceFiscale dipendenteIndirizzo dipendenteTelefono "
     u"medicocuranteNominativo medicocuranteComuneProvincia medicocuranteIndirizzo medicocuranteTelefono "
     u"aziendaNominativo aziendaAttivita aziendaDataAssunzione aziendaSedeLavoro aziendaIndirizzoSede "
     u"cartellaTipoIstituzione dataStampa dataStampa2 dataVisita dataVisita2 firma"},
    {u"cartella_sanitaria_visita_periodica|cartella_sanitaria_visita_preventiva",
     u"nomeDottore specializzazione secondaRiga immagineFirmaDottore anno dipendenteCognome "
     u"dipendenteCognome2 dipendenteNome dipendenteNome2 dipendenteSesso dipendenteComuneNascita "
     u"dipendenteDataNascita dipendenteIndirizzo dipendenteTelefono dipendenteNazionalita "
     u"dipendenteCodiceFiscale dipendenteDocumentoIdentita dipendenteDataAssunzione aziendaRagioneSociale "
     u"aziendaUnitaProduttiva aziendaIndirizzo aziendaAttivita reparto mansione mansionePrincipale "
     u"mansioneSecondarie ulterioreDescrizioneMansione repartoUlterioreDescrizioneMansione fattoriRischio "
     u"anamnesiLavorativa anamnesiFamiliare anamnesiFisiologicaMinimale anamnesiFisiologica "
     u"anamnesiPatologicaDipendente anamnesiPatologicaRemota anamnesiPatologicaProssima "
     u"programmaSorveglianzaSanitaria esameObiettivo esameObiettivoMinimale accertamentiIntegrativi "
     u"provvedimentiMedicoCompetente giudizioIdoneita trasmissioneGiudizioIdoneita "
     u"dataEspressioneGiudizioIdoneita scadenzaVisitaMedicaSuccessiva scadenzaVisitaMedicaSuccessivaPrecisa "
     u"luogo data firma dataVisita tipoVisita motivazioneVisitaMedica tipoCodiceFiscale noteFinaliVelmar "
     u"anamnesiIntercorrente infortuniTraumi invalidita contemporaneaEsposizione dispositiviProtezione "
     u"variazioneMansione DatiFisiologici patologieAttuali noteVisita esamiIntegrativiRichiesti "
     u"raccordoAnamnestico fattoriRischioVariazioni programmaSorveglianzaSanitariaVariazioni "
     u"esposizionePrecedenteAltriFattoriRischio valutazioniConclusive nominativoDipendente2 dataVisita2 "
     u"prescrizioniLimitazioniNote firma2 firma3 firma4 dataStampa dataStampa2 dataStampa3 dataStampa4 "
     u"M_Intestazione M_CartellaAnno M_DatiLavoratore M_DatiAzienda M_TipoVisitaMedica M_Reparto M_Mansione "
     u"M_FattoriRischio M_AnamnesiLavorativa M_AnamnesiFamiliare M_AnamnesiFisiologica1 "
     u"M_AnamnesiFisiologica2 M_Parto M_SviluppoPsicofisico M_AttivitaFisica M_Dieta M_Digestione "
     u"M_ConsumaCaffe M_Bevitore M_Fumatore M_Alvo M_Diuresi M_Sonno M_CondizioniGenerali "
     u"M_StrutturaScheletrica M_Statura M_GruppoSanguigno M_Rh M_DonatoreAvis M_UsoFarmaci M_Menarca "
     u"M_Menopausa M_AbortiSpontanei M_AbortiVolontari M_Mestruazioni M_Gravidanze M_UsoContraccettivi "
     u"M_PartiTermine M_PartiPretermine M_FigliViventi M_Invalidita M_SostanzeStupefacenti M_Vaccinazioni "
     u"M_Allergie M_ContemporaneaEsposizione M_AnamnesiPatologica M_Infortuni M_MalattieProfessionali "
     u"M_PatologieAttuali M_ProgrammaSorveglianza M_EsameObiettivo M_AccertamentiIntegrativi "
     u"M_ProvvedimentiMedicoCompetente M_GiudizioIdoneita M_TrasmissioneGiudizio "
     u"M_ScadenzaVisitaMedicaSuccessiva M_LuogoData M_FirmaMedico I_FirmaDottore M_RaccordoAnamnestico "
     u"M_Note"},
    {u"cartella_sanitaria_visita_periodica_con_idoneita|cartella_sanitaria_visita_preventiva_con_idoneita",
     u"nomeDottore specializzazione secondaRiga anno dipendenteCognome dipendenteCognome2 dipendenteNome "
     u"dipendenteNome2 dipendenteSesso dipendenteComuneNascita dipendenteDataNascita dipendenteIndirizzo "
     u"dipendenteTelefono dipendenteNazionalita dipendenteCodiceFiscale dipendenteDocumentoIdentita "
     u"dipendenteDataAssunzione aziendaRagioneSociale aziendaUnitaProduttiva aziendaIndirizzo "
     u"aziendaAttivita reparto mansione mansionePrincipale mansioneSecondarie ulterioreDescrizioneMansione "
     u"repartoUlterioreDescrizioneMansione fattoriRischio anamnesiLavorativa anamnesiFamiliare "
     u"anamnesiFisiologicaMinimale anamnesiFisiologica anamnesiPatologicaDipendente "
     u"anamnesiPatologicaRemota anamnesiPatologicaProssima programmaSorveglianzaSanitaria esameObiettivo "
     u"esameObiettivoMinimale accertamentiIntegrativi provvedimentiMedicoCompetente giudizioIdoneita "
     u"trasmissioneGiudizioIdoneita dataEspressioneGiudizioIdoneita scadenzaVisitaMedicaSuccessiva "
     u"scadenzaVisitaMedicaSuccessivaPrecisa luogo data firma dataVisita tipoVisita motivazioneVisitaMedica "
     u"tipoCodiceFiscale noteFinaliVelmar anamnesiIntercorrente infortuniTraumi invalidita "
     u"contemporaneaEsposizione dispositiviProtezione variazioneMansione DatiFisiologici patologieAttuali "
     u"noteVisita esamiIntegrativiRichiesti raccordoAnamnestico fattoriRischioVariazioni "
     u"programmaSorveglianzaSanitariaVariazioni esposizionePrecedenteAltriFattoriRischio "
     u"valutazioniConclusive nominativoDipendente2 dataVisita2 prescrizioniLimitazioniNote firma2 firma3 "
     u"firma4 dataStampa dataStampa2 dataStampa3 dataStampa4 M_Intestazione M_CartellaAnno M_DatiLavoratore "
     u"M_DatiAzienda M_TipoVisitaMedica M_Reparto M_Mansione M_FattoriRischio M_AnamnesiLavorativa "
     u"M_AnamnesiFamiliare M_AnamnesiFisiologica1 M_AnamnesiFisiologica2 M_Parto M_SviluppoPsicofisico "
     u"M_AttivitaFisica M_Dieta M_Digestione M_ConsumaCaffe M_Bevitore M_Fumatore M_Alvo M_Diuresi M_Sonno "
     u"M_CondizioniGenerali M_StrutturaScheletrica M_Statura M_GruppoSanguigno M_Rh M_DonatoreAvis "
     u"M_UsoFarmaci M_Menarca M_Menopausa M_AbortiSpontanei M_AbortiVolontari M_Mestruazioni M_Gravidanze "
     u"M_UsoContraccettivi M_PartiTermine M_PartiPretermine M_FigliViventi M_Invalidita "
     u"M_SostanzeStupefacenti M_Vaccinazioni M_Allergie M_ContemporaneaEsposizione M_AnamnesiPatologica "
     u"M_Infortuni M_MalattieProfessionali M_PatologieAttuali M_ProgrammaSorveglianza M_EsameObiettivo "
     u"M_AccertamentiIntegrativi M_ProvvedimentiMedicoCompetente M_GiudizioIdoneita M_TrasmissioneGiudizio "
     u"M_ScadenzaVisitaMedicaSuccessiva M_LuogoData M_FirmaMedico I_FirmaDottore M_RaccordoAnamnestico "
     u"M_Note nomeDottore_CI specializzazione_CI secondaRiga_CI intestazione_CI ragioneSociale_CI "
     u"indirizzoSedeLegale_CI capSedeLegale_CI cittaSedeLegale_CI provinciaSedeLegale_CI "
     u"datiComuneSedeLegale_CI indirizzoCompletoSedeLegaleAzienda_CI tipoPartitaIva_CI partitaIva_CI "
     u"attivitaAzienda_CI nomeStabilimento_CI indirizzoStabilimento_CI nomeEdIndirizzoStabilimento_CI "
     u"indirizzoStabilimentoSoloIndirizzo capStabilimento cittaStabilimento provinciaStabilimento "
     u"cognomeDipendente_CI cognomeDipendente2_CI cognomeDipendente3_CI cognomeDipendente4_CI "
     u"nomeDipendente_CI nomeDipendente2_CI nomeDipendente3_CI nomeDipendente4_CI nominativoDipendente_CI "
     u"nominativoDipendente2_CI comuneNascitaDipendente_CI comuneNascitaDipendente2_CI "
     u"comuneNascitaDipendente3_CI provinciaNascitaDipendente_CI provinciaNascitaDipendente2_CI "
     u"provinciaNascitaDipendente3_CI dataNascitaDipendente_CI dataNascitaDipendente2_CI "
     u"dataNascitaDipendente3_CI dataNascitaDipendente4_CI contrattoLavoro_CI tipoCodiceFiscale_CI "
     u"codiceFiscale_CI codiceFiscale2_CI codiceFiscale3_CI mansioneDipendente_CI "
     u"mansioneDipendentePrincipale_CI mansioneDipendenteSecondarie_CI ulterioreDescrizioneMansione_CI "
     u"reparto_CI reparto2_CI reparto3_CI reparto4_CI dataAssunzione_CI comuneResidenzaDipendente_CI "
     u"comuneResidenzaDipendente2_CI comuneResidenzaDipendente3_CI comuneResidenzaDipendente4_CI "
     u"provinciaResidenzaDipendente_CI provinciaResidenzaDipendente2_CI provinciaResidenzaDipendente3_CI "
     u"capResidenzaDipendente_CI indirizzoDipendente_CI indirizzoDipendente2_CI indirizzoDipendente3_CI "
     u"nazionalitaDipendente_CI dataUltimaVaccinazionaAntitetanica_CI informazioniDipendente_CI "
     u"datiDipendente_CI repartoMansione_CI tipologiaVisitaMedica_CI elencoRischi_CI elencoRischiInLinea_CI "
     u"dpi_CI esitoVisitaMedica_CI esitoVisitaMedicaUpper_CI esitoVisitaMedicaFullUpper_CI "
     u"dataEsitoIdoneita_CI dataEsitoIdoneita2_CI prescrizioniLimitazioniNote_CI scadenzaVisitaMedica_CI "
     u"scadenzaPrecisaVisitaMedica_CI periodicitaVisitaMedica_CI scadenzaPeriodicitaVisitaMedica_CI "
     u"scadenzaPrecisaPeriodicitaVM_CI scadenzaPrecisaPiu20gg_CI accertamentiIntegrativi_CI "
     u"accertamentiIntegrativiContinuo_CI dataTrasmissioneDipendente_CI dataTrasmissioneDatoreLavoro_CI "
     u"mezzoTrasmissioneDipendente_CI mezzoTrasmissioneDatoreDiLavoro_CI "
     u"dataTrasmissioneDipendenteSoloData_CI dataTrasmissioneDatoreLavoroSoloData_CI comuneStampa_CI "
     u"dataStampa_CI dataStampa2_CI informazioniStampa_CI firma_CI firma2_CI nomeDottore2_CI "
     u"nomeDottore3_CI dataVisita_CI dataVisita1_CI dataVisita2_CI dataVisita3_CI dataVisita4_CI "
     u"dataVisita5_CI idoneitaLavoroNotturno_CI idoneitaTossicologico_CI elencoAccertamenti_CI "
     u"elencoAccertamentiInLinea_CI riferimentiLegge_CI riferimentiLegge2_CI noteFinaliVelmar_CI "
     u"noteVisita_CI limitazioniMinorenni_CI dataEspressioneGiudizio_CI protocolloSanitarioVisita_CI "
     u"ultimiEsamiEffettuatiQuelm_CI dispositiviProtezione_CI dataVisitaMedicaPrecedente_CI "
     u"esamiIntegrativiRichiesti_CI sessoSigla_CI IsIdoneoX_CI IsNonIdoneoX_CI "
     u"IsNonIdoneoPermanentementeX_CI IsNonIdoneoTemporaneamenteX_CI IsIdoneitaSospesaX_CI "
     u"IsIdoneoPrescrizioniLimitazioniX_CI dataFineIdoneitaTemporanea_CI immagineFirmaDottore_CI "
     u"specializzazioneDottore_CI specializzazione2Dottore_CI emailDottore_CI nomeDottore_CI1 "
     u"specializzazione_CI1 secondaRiga_CI1 intestazione_CI1 ragioneSociale_CI1 indirizzoSedeLegale_CI1 "
     u"capSedeLegale_CI1 cittaSedeLegale_CI1 provinciaSedeLegale_CI1 datiComuneSedeLegale_CI1 "
     u"indirizzoCompletoSedeLegaleAzienda_CI1 tipoPartitaIva_CI1 partitaIva_CI1 attivitaAzienda_CI1 "
     u"nomeStabilimento_CI1 indirizzoStabilimento_CI1 nomeEdIndirizzoStabilimento_CI1 cognomeDipendente_CI1 "
     u"cognomeDipendente2_CI1 cognomeDipendente3_CI1 cognomeDipendente4_CI1 nomeDipendente_CI1 "
     u"nomeDipendente2_CI1 nomeDipendente3_CI1 nomeDipendente4_CI1 nominativoDipendente_CI1 "
     u"nominativoDipendente2_CI1 comuneNascitaDipendente_CI1 comuneNascitaDipendente2_CI1 "
     u"comuneNascitaDipendente3_CI1 provinciaNascitaDipendente_CI1 provinciaNascitaDipendente2_CI1 "
     u"provinciaNascitaDipendente3_CI1 dataNascitaDipendente_CI1 dataNascitaDipendente2_CI1 "
     u"dataNascitaDipendente3_CI1 dataNascitaDipendente4_CI1 contrattoLavoro_CI1 tipoCodiceFiscale_CI1 "
     u"codiceFiscale_CI1 codiceFiscale2_CI1 codiceFiscale3_CI1 mansioneDipendente_CI1 "
     u"mansioneDipendentePrincipale_CI1 mansioneDipendenteSecondarie_CI1 ulterioreDescrizioneMansione_CI1 "
     u"reparto_CI1 reparto2_CI1 reparto3_CI1 reparto4_CI1 dataAssunzione_CI1 comuneResidenzaDipendente_CI1 "
     u"comuneResidenzaDipendente2_CI1 comuneResidenzaDipendente3_CI1 comuneResidenzaDipendente4_CI1 "
     u"provinciaResidenzaDipendente_CI1 provinciaResidenzaDipendente2_CI1 provinciaResidenzaDipendente3_CI1 "
     u"capResidenzaDipendente_CI1 indirizzoDipendente_CI1 indirizzoDipendente2_CI1 indirizzoDipendente3_CI1 "
     u"nazionalitaDipendente_CI1 dataUltimaVaccinazionaAntitetanica_CI1 informazioniDipendente_CI1 "
     u"datiDipendente_CI1 repartoMansione_CI1 tipologiaVisitaMedica_CI1 elencoRischi_CI1 "
     u"elencoRischiInLinea_CI1 dpi_CI1 esitoVisitaMedica_CI1 esitoVisitaMedicaUpper_CI1 "
     u"esitoVisitaMedicaFullUpper_CI1 dataEsitoIdoneita_CI1 dataEsitoIdoneita2_CI1 "
     u"prescrizioniLimitazioniNote_CI1 scadenzaVisitaMedica_CI1 scadenzaPrecisaVisitaMedica_CI1 "
     u"periodicitaVisitaMedica_CI1 scadenzaPeriodicitaVisitaMedica_CI1 scadenzaPrecisaPeriodicitaVM_CI1 "
     u"scadenzaPrecisaPiu20gg_CI1 accertamentiIntegrativi_CI1 accertamentiIntegrativiContinuo_CI1 "
     u"dataTrasmissioneDipendente_CI1 dataTrasmissioneDatoreLavoro_CI1 mezzoTrasmissioneDipendente_CI1 "
     u"mezzoTrasmissioneDatoreDiLavoro_CI1 dataTrasmissioneDipendenteSoloData_CI1 "
     u"dataTrasmissioneDatoreLavoroSoloData_CI1 comuneStampa_CI1 dataStampa_CI1 dataStampa2_CI1 "
     u"informazioniStampa_CI1 firma_CI1 firma2_CI1 nomeDottore2_CI1 nomeDottore3_CI1 dataVisita_CI1 "
     u"dataVisita1_CI1 dataVisita2_CI1 dataVisita3_CI1 dataVisita4_CI1 dataVisita5_CI1 "
     u"idoneitaLavoroNotturno_CI1 idoneitaTossicologico_CI1 elencoAccertamenti_CI1 "
     u"elencoAccertamentiInLinea_CI1 riferimentiLegge_CI1 riferimentiLegge2_CI1 noteFinaliVelmar_CI1 "
     u"noteVisita_CI1 limitazioniMinorenni_CI1 dataEspressioneGiudizio_CI1 protocolloSanitarioVisita_CI1 "
     u"ultimiEsamiEffettuatiQuelm_CI1 dispositiviProtezione_CI1 dataVisitaMedicaPrecedente_CI1 "
     u"esamiIntegrativiRichiesti_CI1 sessoSigla_CI1 IsIdoneoX_CI1 IsNonIdoneoX_CI1 "
     u"IsNonIdoneoPermanentementeX_CI1 IsNonIdoneoTemporaneamenteX_CI1 IsIdoneitaSospesaX_CI1 "
     u"IsIdoneoPrescrizioniLimitazioniX_CI1 dataFineIdoneitaTemporanea_CI1 immagineFirmaDottore_CI1 "
     u"specializzazioneDottore_CI1 specializzazione2Dottore_CI1 emailDottore_CI1 nomeDottore_CI2 "
     u"specializzazione_CI2 secondaRiga_CI2 intestazione_CI2 ragioneSociale_CI2 indirizzoSedeLegale_CI2 "
     u"capSedeLegale_CI2 cittaSedeLegale_CI2 provinciaSedeLegale_CI2 datiComuneSedeLegale_CI2 "
     u"indirizzoCompletoSedeLegaleAzienda_CI2 tipoPartitaIva_CI2 partitaIva_CI2 attivitaAzienda_CI2 "
     u"nomeStabilimento_CI2 indirizzoStabilimento_CI2 nomeEdIndirizzoStabilimento_CI2 cognomeDipendente_CI2 "
     u"cognomeDipendente2_CI2 cognomeDipendente3_CI2 cognomeDipendente4_CI2 nomeDipendente_CI2 "
     u"nomeDipendente2_CI2 nomeDipendente3_CI2 nomeDipendente4_CI2 nominativoDipendente_CI2 "
     u"nominativoDipendente2_CI2 comuneNascitaDipendente_CI2 comuneNascitaDipendente2_CI2 "
     u"comuneNascitaDipendente3_CI2 provinciaNascitaDipendente_CI2 provinciaNascitaDipendente2_CI2 "
     u"provinciaNascitaDipendente3_CI2 dataNascitaDipendente_CI2 dataNascitaDipendente2_CI2 "
     u"dataNascitaDipendente3_CI2 dataNascitaDipendente4_CI2 contrattoLavoro_CI2 tipoCodiceFiscale_CI2 "
     u"codiceFiscale_CI2 codiceFiscale2_CI2 codiceFiscale3_CI2 mansioneDipendente_CI2 "
     u"mansioneDipendentePrincipale_CI2 mansioneDipendenteSecondarie_CI2 ulterioreDescrizioneMansione_CI2 "
     u"reparto_CI2 reparto2_CI2 reparto3_CI2 reparto4_CI2 dataAssunzione_CI2 comuneResidenzaDipendente_CI2 "
     u"comuneResidenzaDipendente2_CI2 comuneResidenzaDipendente3_CI2 comuneResidenzaDipendente4_CI2 "
     u"provinciaResidenzaDipendente_CI2 provinciaResidenzaDipendente2_CI2 provinciaResidenzaDipendente3_CI2 "
     u"capResidenzaDipendente_CI2 indirizzoDipendente_CI2 indirizzoDipendente2_CI2 indirizzoDipendente3_CI2 "
     u"nazionalitaDipendente_CI2 dataUltimaVaccinazionaAntitetanica_CI2 informazioniDipendente_CI2 "
     u"datiDipendente_CI2 repartoMansione_CI2 tipologiaVisitaMedica_CI2 elencoRischi_CI2 "
     u"elencoRischiInLinea_CI2 dpi_CI2 esitoVisitaMedica_CI2 esitoVisitaMedicaUpper_CI2 "
     u"esitoVisitaMedicaFullUpper_CI2 dataEsitoIdoneita_CI2 dataEsitoIdoneita2_CI2 "
     u"prescrizioniLimitazioniNote_CI2 scadenzaVisitaMedica_CI2 scadenzaPrecisaVisitaMedica_CI2 "
     u"periodicitaVisitaMedica_CI2 scadenzaPeriodicitaVisitaMedica_CI2 scadenzaPrecisaPeriodicitaVM_CI2 "
     u"scadenzaPrecisaPiu20gg_CI2 accertamentiIntegrativi_CI2 accertamentiIntegrativiContinuo_CI2 "
     u"dataTrasmissioneDipendente_CI2 dataTrasmissioneDatoreLavoro_CI2 mezzoTrasmissioneDipendente_CI2 "
     u"mezzoTrasmissioneDatoreDiLavoro_CI2 dataTrasmissioneDipendenteSoloData_CI2 "
     u"dataTrasmissioneDatoreLavoroSoloData_CI2 comuneStampa_CI2 dataStampa_CI2 dataStampa2_CI2 "
     u"informazioniStampa_CI2 firma_CI2 firma2_CI2 nomeDottore2_CI2 nomeDottore3_CI2 dataVisita_CI2 "
     u"dataVisita1_CI2 dataVisita2_CI2 dataVisita3_CI2 dataVisita4_CI2 dataVisita5_CI2 "
     u"idoneitaLavoroNotturno_CI2 idoneitaTossicologico_CI2 elencoAccertamenti_CI2 "
     u"elencoAccertamentiInLinea_CI2 riferimentiLegge_CI2 riferimentiLegge2_CI2 noteFinaliVelmar_CI2 "
     u"noteVisita_CI2 limitazioniMinorenni_CI2 dataEspressioneGiudizio_CI2 protocolloSanitarioVisita_CI2 "
     u"ultimiEsamiEffettuatiQuelm_CI2 dispositiviProtezione_CI2 dataVisitaMedicaPrecedente_CI2 "
     u"esamiIntegrativiRichiesti_CI2 sessoSigla_CI2 IsIdoneoX_CI2 IsNonIdoneoX_CI2 "
     u"IsNonIdoneoPermanentementeX_CI2 IsNonIdoneoTemporaneamenteX_CI2 IsIdoneitaSospesaX_CI2 "
     u"IsIdoneoPrescrizioniLimitazioniX_CI2 dataFineIdoneitaTemporanea_CI2 immagineFirmaDottore_CI2 "
     u"specializzazioneDottore_CI2 specializzazione2Dottore_CI2 emailDottore_CI2"},
    {u"cartella_sanitaria_visita_periodica_radiazioni_ionizzanti|"
     u"cartella_sanitaria_visita_preventiva_radiazioni_ionizzanti",
     u"nomeDottore specializzazione secondaRiga anno dipendenteCognome dipendenteCognome2 dipendenteNome "
     u"dipendenteNome2 dipendenteSesso dipendenteComuneNascita dipendenteDataNascita dipendenteIndirizzo "
     u"dipendenteTelefono dipendenteNazionalita dipendenteCodiceFiscale dipendenteDocumentoIdentita "
     u"dipendenteDataAssunzione aziendaRagioneSociale aziendaUnitaProduttiva aziendaIndirizzo "
     u"aziendaAttivita reparto mansione mansionePrincipale mansioneSecondarie ulterioreDescrizioneMansione "
     u"repartoUlterioreDescrizioneMansione fattoriRischio anamnesiLavorativa anamnesiFamiliare "
     u"anamnesiFisiologicaMinimale anamnesiFisiologica anamnesiPatologicaDipendente "
     u"anamnesiPatologicaRemota anamnesiPatologicaProssima programmaSorveglianzaSanitaria esameObiettivo "
     u"esameObiettivoMinimale accertamentiIntegrativi provvedimentiMedicoCompetente giudizioIdoneita "
     u"trasmissioneGiudizioIdoneita dataEspressioneGiudizioIdoneita scadenzaVisitaMedicaSuccessiva "
     u"scadenzaVisitaMedicaSuccessivaPrecisa luogo data firma dataVisita tipoVisita motivazioneVisitaMedica "
     u"tipoCodiceFiscale noteFinaliVelmar anamnesiIntercorrente infortuniTraumi invalidita "
     u"contemporaneaEsposizione dispositiviProtezione variazioneMansione DatiFisiologici patologieAttuali "
     u"noteVisita esamiIntegrativiRichiesti raccordoAnamnestico fattoriRischioVariazioni "
     u"programmaSorveglianzaSanitariaVariazioni esposizionePrecedenteAltriFattoriRischio "
     u"valutazioniConclusive nominativoDipendente2 dataVisita2 prescrizioniLimitazioniNote firma2 firma3 "
     u"firma4 dataStampa dataStampa2 dataStampa3 dataStampa4 M_Intestazione M_CartellaAnno M_DatiLavoratore "
     u"M_DatiAzienda M_TipoVisitaMedica M_Reparto M_Mansione M_FattoriRischio M_AnamnesiLavorativa "
     u"M_AnamnesiFamiliare M_AnamnesiFisiologica1 M_AnamnesiFisiologica2 M_Parto M_SviluppoPsicofisico "
     u"M_AttivitaFisica M_Dieta M_Digestione M_ConsumaCaffe M_Bevitore M_Fumatore M_Alvo M_Diuresi M_Sonno "
     u"M_CondizioniGenerali M_StrutturaScheletrica M_Statura M_GruppoSanguigno M_Rh M_DonatoreAvis "
     u"M_UsoFarmaci M_Menarca M_Menopausa M_AbortiSpontanei M_AbortiVolontari M_Mestruazioni M_Gravidanze "
     u"M_UsoContraccettivi M_PartiTermine M_PartiPretermine M_FigliViventi M_Invalidita "
     u"M_SostanzeStupefacenti M_Vaccinazioni M_Allergie M_ContemporaneaEsposizione M_AnamnesiPatologica "
     u"M_Infortuni M_MalattieProfessionali M_PatologieAttuali M_ProgrammaSorveglianza M_EsameObiettivo "
     u"M_AccertamentiIntegrativi M_ProvvedimentiMedicoCompetente M_GiudizioIdoneita M_TrasmissioneGiudizio "
     u"M_ScadenzaVisitaMedicaSuccessiva M_LuogoData M_FirmaMedico I_FirmaDottore M_RaccordoAnamnestico "
     u"M_Note irradiazioneEsternaTesto irradiazioneInternaTesto esposizioniPrecedentiTesto "
     u"periodoEsposizione espTotmSv espAccmSv espEmemSv espsoggAutSv doseAccParteDelCorpoTesto "
     u"doseAccParteDelCorpomSv doseEffImpTesto doseEffImpmSv dataIncorporazione "
     u"esposizioneTrattamentiMedici altreNotizie modalitaInvioGiudizioRIalDL condizioniIdoneitaRI "
     u"contemporaneaEsposizioneRischioRI dataEspressioneGiudizioRI"},
    {u"certificato_idoneita|certificato_idoneita_2|proroga idoneita",
     u"nomeDottore specializzazione secondaRiga intestazione immagineFirmaDottore ragioneSociale "
     u"indirizzoSedeLegale capSedeLegale cittaSedeLegale provinciaSedeLegale datiComuneSedeLegale "
     u"indirizzoCompletoSedeLegaleAzienda tipoPartitaIva partitaIva attivitaAzienda nomeStabilimento "
     u"indirizzoStabilimento nomeEdIndirizzoStabilimento indirizzoStabilimentoSoloIndirizzo capStabilimento "
     u"cittaStabilimento provinciaStabilimento cognomeDipendente cognomeDipendente2 cognomeDipendente3 "
     u"cognomeDipendente4 nomeDipendente nomeDipendente2 nomeDipendente3 nomeDipendente4 "
     u"nominativoDipendente nominativoDipendente2 comuneNascitaDipendente comuneNascitaDipendente2 "
     u"comuneNascitaDipendente3 provinciaNascitaDipendente provinciaNascitaDipendente2 "
     u"provinciaNascitaDipendente3 dataNascitaDipendente dataNascitaDipendente2 dataNascitaDipendente3 "
     u"dataNascitaDipendente4 contrattoLavoro tipoCodiceFiscale codiceFiscale codiceFiscale2 codiceFiscale3 "
     u"mansioneDipendente mansioneDipendentePrincipale mansioneDipendenteSecondarie "
     u"ulterioreDescrizioneMansione reparto reparto2 reparto3 reparto4 dataAssunzione "
     u"comuneResidenzaDipendente comuneResidenzaDipendente2 comuneResidenzaDipendente3 "
     u"comuneResidenzaDipendente4 provinciaResidenzaDipendente provinciaResidenzaDipendente2 "
     u"provinciaResidenzaDipendente3 capResidenzaDipendente indirizzoDipendente indirizzoDipendente2 "
     u"indirizzoDipendente3 nazionalitaDipendente dataUltimaVaccinazionaAntitetanica informazioniDipendente "
     u"datiDipendente repartoMansione tipologiaVisitaMedica elencoRischi elencoRischiInLinea dpi "
     u"esitoVisitaMedica esitoVisitaMedicaUpper esitoVisitaMedicaFullUpper dataEsitoIdoneita "
     u"dataEsitoIdoneita2 prescrizioniLimitazioniNote scadenzaVisitaMedica scadenzaPrecisaVisitaMedica "
     u"periodicitaVisitaMedica scadenzaPeriodicitaVisitaMedica scadenzaPrecisaPeriodicitaVM "
     u"scadenzaPrecisaPiu20gg accertamentiIntegrativi accertamentiIntegrativiContinuo "
     u"dataTrasmissioneDipendente dataTrasmissioneDatoreLavoro mezzoTrasmissioneDipendente "
     u"mezzoTrasmissioneDatoreDiLavoro dataTrasmissioneDipendenteSoloData "
     u"dataTrasmissioneDatoreLavoroSoloData comuneStampa dataStampa dataStampa2 informazioniStampa firma "
     u"firma2 nomeDottore2 nomeDottore3 dataVisita dataVisita1 dataVisita2 dataVisita3 dataVisita4 "
     u"dataVisita5 idoneitaLavoroNotturno idoneitaTossicologico elencoAccertamenti "
     u"elencoAccertamentiInLinea riferimentiLegge riferimentiLegge2 noteFinaliVelmar noteVisita "
     u"limitazioniMinorenni dataEspressioneGiudizio protocolloSanitarioVisita ultimiEsamiEffettuatiQuelm "
     u"dispositiviProtezione dataVisitaMedicaPrecedente esamiIntegrativiRichiesti sessoSigla IsIdoneoX "
     u"IsNonIdoneoX IsNonIdoneoPermanentementeX IsNonIdoneoTemporaneamenteX IsIdoneitaSospesaX "
     u"IsIdoneoPrescrizioniLimitazioniX dataFineIdoneitaTemporanea specializzazioneDottore "
     u"specializzazione2Dottore emailDottore nomeDottore_CI1 specializzazione_CI1 secondaRiga_CI1 "
     u"intestazione_CI1 ragioneSociale_CI1 indirizzoSedeLegale_CI1 capSedeLegale_CI1 cittaSedeLegale_CI1 "
     u"provinciaSedeLegale_CI1 datiComuneSedeLegale_CI1 indirizzoCompletoSedeLegaleAzienda_CI1 "
     u"tipoPartitaIva_CI1 partitaIva_CI1 attivitaAzienda_CI1 nomeStabilimento_CI1 indirizzoStabilimento_CI1 "
     u"nomeEdIndirizzoStabilimento_CI1 cognomeDipendente_CI1 cognomeDipendente2_CI1 cognomeDipendente3_CI1 "
     u"cognomeDipendente4_CI1 nomeDipendente_CI1 nomeDipendente2_CI1 nomeDipendente3_CI1 "
     u"nomeDipendente4_CI1 nominativoDipendente_CI1 nominativoDipendente2_CI1 comuneNascitaDipendente_CI1 "
     u"comuneNascitaDipendente2_CI1 comuneNascitaDipendente3_CI1 provinciaNascitaDipendente_CI1 "
     u"provinciaNascitaDipendente2_CI1 provinciaNascitaDipendente3_CI1 dataNascitaDipendente_CI1 "
     u"dataNascitaDipendente2_CI1 dataNascitaDipendente3_CI1 dataNascitaDipendente4_CI1 contrattoLavoro_CI1 "
     u"tipoCodiceFiscale_CI1 codiceFiscale_CI1 codiceFiscale2_CI1 codiceFiscale3_CI1 mansioneDipendente_CI1 "
     u"mansioneDipendentePrincipale_CI1 mansioneDipendenteSecondarie_CI1 ulterioreDescrizioneMansione_CI1 "
     u"reparto_CI1 reparto2_CI1 reparto3_CI1 reparto4_CI1 dataAssunzione_CI1 comuneResidenzaDipendente_CI1 "
     u"comuneResidenzaDipendente2_CI1 comuneResidenzaDipendente3_CI1 comuneResidenzaDipendente4_CI1 "
     u"provinciaResidenzaDipendente_CI1 provinciaResidenzaDipendente2_CI1 provinciaResidenzaDipendente3_CI1 "
     u"capResidenzaDipendente_CI1 indirizzoDipendente_CI1 indirizzoDipendente2_CI1 indirizzoDipendente3_CI1 "
     u"nazionalitaDipendente_CI1 dataUltimaVaccinazionaAntitetanica_CI1 informazioniDipendente_CI1 "
     u"datiDipendente_CI1 repartoMansione_CI1 tipologiaVisitaMedica_CI1 elencoRischi_CI1 "
     u"elencoRischiInLinea_CI1 dpi_CI1 esitoVisitaMedica_CI1 esitoVisitaMedicaUpper_CI1 "
     u"esitoVisitaMedicaFullUpper_CI1 dataEsitoIdoneita_CI1 dataEsitoIdoneita2_CI1 "
     u"prescrizioniLimitazioniNote_CI1 scadenzaVisitaMedica_CI1 scadenzaPrecisaVisitaMedica_CI1 "
     u"periodicitaVisitaMedica_CI1 scadenzaPeriodicitaVisitaMedica_CI1 scadenzaPrecisaPeriodicitaVM_CI1 "
     u"scadenzaPrecisaPiu20gg_CI1 accertamentiIntegrativi_CI1 accertamentiIntegrativiContinuo_CI1 "
     u"dataTrasmissioneDipendente_CI1 dataTrasmissioneDatoreLavoro_CI1 mezzoTrasmissioneDipendente_CI1 "
     u"mezzoTrasmissioneDatoreDiLavoro_CI1 dataTrasmissioneDipendenteSoloData_CI1 "
     u"dataTrasmissioneDatoreLavoroSoloData_CI1 comuneStampa_CI1 dataStampa_CI1 dataStampa2_CI1 "
     u"informazioniStampa_CI1 firma_CI1 firma2_CI1 nomeDottore2_CI1 nomeDottore3_CI1 dataVisita_CI1 "
     u"dataVisita1_CI1 dataVisita2_CI1 dataVisita3_CI1 dataVisita4_CI1 dataVisita5_CI1 "
     u"idoneitaLavoroNotturno_CI1 idoneitaTossicologico_CI1 elencoAccertamenti_CI1 "
     u"elencoAccertamentiInLinea_CI1 riferimentiLegge_CI1 riferimentiLegge2_CI1 noteFinaliVelmar_CI1 "
     u"noteVisita_CI1 limitazioniMinorenni_CI1 dataEspressioneGiudizio_CI1 protocolloSanitarioVisita_CI1 "
     u"ultimiEsamiEffettuatiQuelm_CI1 dispositiviProtezione_CI1 dataVisitaMedicaPrecedente_CI1 "
     u"esamiIntegrativiRichiesti_CI1 sessoSigla_CI1 IsIdoneoX_CI1 IsNonIdoneoX_CI1 "
     u"IsNonIdoneoPermanentementeX_CI1 IsNonIdoneoTemporaneamenteX_CI1 IsIdoneitaSospesaX_CI1 "
     u"IsIdoneoPrescrizioniLimitazioniX_CI1 dataFineIdoneitaTemporanea_CI1 immagineFirmaDottore_CI1 "
     u"specializzazioneDottore_CI1 specializzazione2Dottore_CI1 emailDottore_CI1 immagineFirmaDottore"},
    {u"certificato_malattia_professionale",
     u"cognome1 nome1 sesso1 comunenascita1 provincianascita1 giornonascita1 mesenascita1 annonascita1 "
     u"codicefiscale1 giornooggi1 meseoggi1 annooggi1 cognome2 nome2 sesso2 comunenascita2 "
     u"provincianascita2 giornonascita2 mesenascita2 annonascita2 codicefiscale2 giornooggi2 meseoggi2 "
     u"annooggi2 cognome3 nome3 sesso3 comunenascita3 provincianascita3 giornonascita3 mesenascita3 "
     u"annonascita3 codicefiscale3 giornooggi3 meseoggi3 annooggi3 cognome4 nome4 giornooggi4 meseoggi4 "
     u"annooggi4 cognome5 nome5 giornooggi5 meseoggi5 annooggi5"},
    {u"comunicazione generica azienda",
     u"nomeDottore specializzazione secondaRiga nomeAzienda indirizzoSedeLegaleAzienda capSedeLegaleAzienda "
     u"comuneSedeLegaleAzienda provinciaSedeLegaleAzienda dataStampa comuneStampa firmaDottore"},
    {u"comunicazione medico curante",
     u"nomeDottore specializzazione secondaRiga nomeMedicoCurante indirizzoMedicoCurante "
     u"provinciaMedicoCurante comuneMedicoCurante nomeDipendente comuneNascitaDipendente "
     u"provinciaNascitaDipendente dataNascitaDipendente codiceFiscaleDipendente dataVisitaMedica "
     u"comuneStampa dataStampa firmaDottore firmaDottore2 valutazioniConclusive"},
    {u"convocazione_in_studio",
     u"nomeDottore specializzazione secondaRiga ragioneSociale cittaSedeLegale provinciaSedeLegale "
     u"capSedeLegale indirizzoSedeLegale indirizzoUfficio fax email firma"},
    {u"denuncia_malattia_professionale",
     u"FlagDenunciaSegnalazione CognomeNomeDottore CodiceFiscaleDottore ComuneDottore ProvinciaDottore "
     u"FlagMedicoCompetente CognomeDipendente NomeDipendente SessoDipendente CodiceFiscaleDipendente "
     u"DataNascitaDipendente ComuneNascitaDipendente ProvinciaNascitaDipendente FlagLavoraSiDipendente "
     u"MansioneDipendente RagioneSocialeAzienda ComuneAzienda ProvinciaAzienda LuogoData "
     u"CognomeNomeDottore2"},
    {u"documento_organigramma", u"datore_di_lavoro medico_competente"},
    {u"idoneita covid|"
     u"referto covid test antigenico|"
     u"verbale prelievo consenso informato covid test antigenico|"
     u"verbale prelievo consenso informato test covid",
     u"nomeDottore nomeDottore2 nomeDottore3 specializzazione specializzazione2 specializzazione3 "
     u"secondaRiga secondaRiga2 secondaRiga3 nomeAzienda nomeAzienda2 nomeAzienda3 indirizzoSedeLegale "
     u"indirizzoSedeLegale2 indirizzoSedeLegale3 capSedeLegale capSedeLegale2 capSedeLegale3 "
     u"cittaSedeLegale cittaSedeLegale2 cittaSedeLegale3 provinciaSedeLegale provinciaSedeLegale2 "
     u"provinciaSedeLegale3 nomeReparto nomeReparto2 nomeReparto3 cognomeDipendente cognomeDipendente2 "
     u"cognomeDipendente3 nomeDipendente nomeDipendente2 nomeDipendente3 sessoDipendente sessoDipendente2 "
     u"sessoDipendente3 dataNascitaDipendente dataNascitaDipendente2 dataNascitaDipendente3 "
     u"comuneProvinciaNascitaDipendente comuneProvinciaNascitaDipendente2 comuneProvinciaNascitaDipendente3 "
     u"comuneNascitaDipendente provinciaNascitaDipendente mansioneDipendente mansioneDipendente2 "
     u"mansioneDipendente3 ulterioreDescrizioneMansione ulterioreDescrizioneMansione2 "
     u"ulterioreDescrizioneMansione3 dataStampa dataStampa2 dataStampa3 comuneStampa comuneStampa2 "
     u"comuneStampa3 firmaDottore firmaDottore2 firmaDottore3 dataVisita dataVisita2 dataVisita3 "
     u"iggPositivo iggPositivo2 iggPositivo3 iggNegativo iggNegativo2 iggNegativo3 igmPositivo igmPositivo2 "
     u"igmPositivo3 igmNegativo igmNegativo2 igmNegativo3 igmDescrizione iggDescrizione noteCovid "
     u"noteCovid2 noteCovid3 risultatoNegativo risultatoPositivo"},
    {u"incarico medico",
     u"nomeDottore specializzazione specializzazione2 secondaRiga nomeAzienda nomeAzienda2 nomeAzienda3 "
     u"nomeResponsabile comuneNascitaResponsabile dataNascitaResponsabile comuneSedeLegaleAzienda "
     u"comuneSedeLegaleAzienda2 provinciaSedeLegaleAzienda provinciaSedeLegaleAzienda2 "
     u"indirizzoSedeLegaleAzienda indirizzoSedeLegaleAzienda2 capSedeLegaleAzienda capSedeLegaleAzienda2 "
     u"partitaIvaAzienda codiceFiscaleAzienda comuneStabilimentoAzienda provinciaStabilimentoAzienda "
     u"indirizzoStabilimentoAzienda nomeDottore2 comuneResidenzaDottore provinciaResidenzaDottore "
     u"indirizzoResidenzaDottore comuneStudioDottore provinciaStudioDottore indirizzoStudioDottore "
     u"telefonoDottore comuneStampa dataStampa dataStampa2 firma specializzazione1Prof "
     u"specializzazione1Prof_2 specializzazione2Prof specializzazione2Prof_2 dataIncarico "
     u"codiceFiscaleDottore"},
    {u"informativa GDPR 2016 679 per dipendenti",
     u"nomeDottore nomeDottore2 sedeLegaleDottore cognomeDipendente cognomeDipendente2 nomeDipendente "
     u"nomeDipendente2 nominativoDipendente dataNascitaDipendente comuneNascitaDipendente "
     u"provinciaNascitaDipendente codiceFiscale datiNascitaDipendente indirizzoResidenzaDipendente "
     u"medicoCurante cellulareDipendente emailDipendente nomeAzienda nomeAzienda2 sedeLegaleAzienda "
     u"dataStampa luogo datiStampa"},
    {u"informativa firma elettronica avanzata",
     u"nomeDottore specializzazione secondaRiga nomeDipendente comuneNascitaDipendente "
     u"provinciaNascitaDipendente dataNascitaDipendente codiceFiscaleDipendente dataVisitaMedica "
     u"comuneStampa dataStampa firmaDottore firmaDottore2 datiNascitaDipendente datiStampa"},
    {u"informativa lavoro minorile",
     u"nomeDottore specializzazione secondaRiga dataStampa dataVisitaMedica comuneStampa ragioneSociale "
     u"indirizzoSedeLegale capSedeLegale cittaSedeLegale provinciaSedeLegale nomeDipendente "
     u"comuneNascitaDipendente provinciaNascitaDipendente dataNascitaDipendente codiceFiscaleDipendente "
     u"mansioneDipendente firmaDottore firmaDottore2"},
    {u"modulo_consegna|modulo_firma_ricevuta_idoneita",
     u"nomeDottore specializzazione secondaRiga nomeAzienda dataStampa numeroCertificati nomiDipendenti "
     u"periodoVisite comuneSedeLegaleAzienda provinciaSedeLegaleAzienda indirizzoSedeLegaleAzienda "
     u"capSedeLegaleAzienda firmaDottore"},
    {u"niosh",
     u"nomeDottore specializzazione secondaRiga firmaDottore dataStampa nomeAzienda mansioneDipendente "
     u"datiDipendente cpValore cpIndice faValore faIndice fbValore fbIndice fcValore fcIndice fdValore fdIndice "
     u"feValore feIndice ffValore ffIndice ps1 ps2 plr is"},
    {u"primo_appuntamento_nuova_azienda",
     u"nomeDottore specializzazione secondaRiga ragioneSociale cittaSedeLegale provinciaSedeLegale "
     u"capSedeLegale indirizzoSedeLegale nomeDottore2 cittaSedeLegale2 fax email firma"},
    {u"protocollo sanitario rsm", u"nomeAzienda dataStampa1 dataStampa2"},
    {u"protocollo_sanitario",
     u"nomeDottore specializzazione secondaRiga nomeAzienda nomeAzienda2 indirizzoAzienda "
     u"stabilimentoAzienda telefonoAzienda attivitaAzienda cicloProduttivo annotazioniAzienda "
     u"annoProtocollo dataProtocollo comuneStampa dataStampa firma firma2 telefonoDottore "
     u"specializzazione1Dottore specializzazione2Dottore"},
    {u"questionario apparato muscolo scheletrico",
     u"nomeDottore specializzazione secondaRiga nomeAzienda cognomeDipendente nomeDipendente "
     u"comuneProvinciaNascitaDipendente dataNascitaDipendente mansioneDipendente nomeReparto "
     u"sessoDipendente spaFas12MesiNo gomFas12MesiNo polFas12MesiNo conclusioni dataStampa comuneStampa "
     u"firmaDottore"},
    {u"questionario arti superiori",
     u"spallaDisturbiMinori gomitoDisturbiMinori polsoManoDisturbiMinori parestesieNotturneAnnoInizio "
     u"parestesieNotturneDisturbiMinori parestesieDiurneAnnoInizio parestesieDiurneDisturbiMinori "
     u"diagnosiInteresseSpallaQuando diagnosiInteresseSpallaNote diagnosiInteresseGomitoQuando "
     u"diagnosiInteresseGomitoNote diagnosiInteressePolsoMano1Quando diagnosiInteressePolsoMano1Note "
     u"diagnosiInteressePolsoMano2Quando diagnosiInteressePolsoMano2Note traumiSpallaQuando "
     u"traumiSpallaNote traumiGomitoQuando traumiGomitoNote traumiPolsoManoQuando traumiPolsoManoNote "
     u"noteOperative conclusioni nomeDottore specializzazione secondaRiga nomeAzienda nomeReparto "
     u"cognomeDipendente nomeDipendente sessoDipendente comuneProvinciaNascitaDipendente "
     u"dataNascitaDipendente telefonoDipendente mansioneDipendente firmaDottore comuneStampa dataStampa"},
    {u"questionario ceca",
     u"nomeDottore specializzazione secondaRiga nomeAzienda nomeAzienda2 indirizzoSedeLegale capSedeLegale "
     u"cittaSedeLegale provinciaSedeLegale nomeReparto cognomeDipendente nomeDipendente sessoDipendente "
     u"dataNascitaDipendente comuneProvinciaNascitaDipendente dataAssunzione contrattoLavoro "
     u"mansioneDipendente ulterioreDescrizioneMansione dataStampa comuneStampa firmaDottore dataVisita1 "
     u"dataVisita2 dataLuogoVisita tosseAlzaSi tosseAlzaNo tosseGiornoNotteSi tosseGiornoNotteNo "
     u"tosse3MesiSi tosse3MesiNo tosseEta espettoraAlzaSi espettoraAlzaNo espettoraGiornoNotteSi "
     u"espettoraGiornoNotteNo espettora3MesiSi espettora3MesiNo espettoraEta interuzzioniAttivita3AnniSi "
     u"interuzzioniAttivita3AnniNo dispneaProblemiCamminareSi dispneaProblemiCamminareNo "
     u"dispneaSaleRampaScaleSi dispneaSaleRampaScaleNo dispneaCamminaAltrePersoneSi "
     u"dispneaCamminaAltrePersoneNo dispneaFermarsiRiprendreFiatoSi dispneaFermarsiRiprendreFiatoNo "
     u"dispneaVesteSvesteSi dispneaVesteSvesteNo dispneaEta sibiliMaiSi sibiliMaiNo "
     u"sibiliMattinoSensoOppressioneSi sibiliMattinoSensoOppressioneNo asmaGiornoRiposoSi "
     u"asmaGiornoRiposoNo asmaDopoSforzoFisicoSi asmaDopoSforzoFisicoNo asmaSvegliatoMancanzaRespiroSi "
     u"asmaSvegliatoMancanzaRespiroNo asmaMedicoSi asmaMedicoNo asmaPrimaCrisi asmaUltimaCrisi "
     u"asmaParenteSi asmaParenteNo fumaAbiltualmenteSi fumaAbiltualmenteNo fumaNrSigarette fumaEta "
     u"fumaSmesso noteCeca"},
    {u"questionario lavoro notturno",
     u"nomeDottore specializzazione secondaRiga nomeAzienda cognomeDipendente nomeDipendente "
     u"comuneProvinciaNascitaDipendente dataNascitaDipendente mansioneDipendente nomeReparto "
     u"sessoDipendente cardiopatiaIschemicaTerapia diabeteMellitoInsulinoDipendenteTerapia "
     u"insufficienzaRenaleCronicaTerapia rettocoliteUlcerosaTerapia crisiEpiletticheTerapia "
     u"farmaciAntidepressiviTerapia etilismoTerapia graviDisturbiVisusTerapia malattieSncTerapia "
     u"ripetutiAbortiSpontaneiTerapia gravidanzaTerapia paceMakerTerapia "
     u"ipertensioneArteriosaTerapiaTerapia asmaBronchialeTerapia ulceraGastricaDuodenaleTerapia "
     u"diabeteMellitoNonInsulinoDipendenteTerap altrePatologie dataStampa comuneStampa firmaDottore"},
    {u"questionario matrice di west",
     u"nomeDottore specializzazione secondaRiga nomeAzienda nomeReparto mansioneDipendente "
     u"cognomeDipendente nomeDipendente sessoDipendente dataNascitaDipendente "
     u"comuneProvinciaNascitaDipendente dataStampa dataVisita dataVisita2 comuneStampa firmaDottore "
     u"nomeDottore2 minRis5 minRis6_30 minRis31_60 minRis60 sigGio31 sigGio21_30 sigGio11_20 sigGio10 "
     u"punteggioGradoDipendenza gradoDipendenza piaSmeNo piaSmeSi intSmePerNiente intSmeUnPo "
     u"intSmeAbbastanza intSmeMolto proSmeSicuramenteNo proSmeForseSi proSmeSi proSmeSicuramenteSi "
     u"seiSmeSicuramenteNo seiSmeForseSi seiSmeSi seiSmeSicuramenteSi punteggioMotivazioneSmettere "
     u"motivazioneSmettere"},
    {u"questionario sonnolenza diurna e rischio OSAS",
     u"nomeDottore specializzazione secondaRiga nomeAzienda nomeReparto mansioneDipendente "
     u"cognomeDipendente nomeDipendente sessoDipendente dataNascitaDipendente "
     u"comuneProvinciaNascitaDipendente dataStampa dataVisita dataVisita2 comuneStampa firmaDottore "
     u"nomeDottore2 sedLegMai sedLegQP sedLegMP sedLegAP guaTvMai guaTvQP guaTvMP guaTvAP sedInaMai "
     u"sedInaQP sedInaMP sedInaAP autPasMai autPasQP autPasMP autPasAP pomSdrMai pomSdrQP pomSdrMP pomSdrAP "
     u"sedParMai sedParQP sedParMP sedParAP sedPraMai sedPraQP sedPraMP sedPraAP autTraMai autTraQP "
     u"autTraMP autTraAP puntiTotali risultato"},
    {u"questionario_disturbi_nasali",
     u"data_visita nome_ditta cognome_dipendente nome_dipendente eta_dipendente datiDipendente nomedottore "
     u"secondariga specializzazione firmadottore comuneStampa"},
    {u"questionario_vdt|questionario_vdt_val_ergoftalmologica",
     u"nomeDottore specializzazione secondaRiga nominativoDipendente comuneNascitaDipendente "
     u"provinciaNascitaDipendente dataNascitaDipendente note comuneStampa dataStampa dataVisita "
     u"risultatoVisita firma visusLontanoNaturaleDx visusLontanoNaturaleSx visusLontanoLentiDx "
     u"visusLontanoLentiSx visusVicinoNaturaleDx visusVicinoNaturaleSx visusVicinoLentiDx "
     u"visusVicinoLentiSx motilitaOculare coverTestLontanoSenzaLenti coverTestLontanoConLenti "
     u"coverTestVicinoSenzaLenti coverTestVicinoConLenti Convergenza Stereopsi SensoCromatico Astigmatismo "
     u"Amsler"},
    {u"rachide",
     u"nomeDottore specializzazione secondaRiga nomeAzienda nominativoDipendente etaDipendente "
     u"mansioneDipendente firmaDottore comuneStampa dataStampa dataVisita"},
    {u"richiesta esami integrativi",
     u"nomeDottore specializzazione secondaRiga nomeAzienda indirizzoSedeAzienda capSedeAzienda "
     u"comuneSedeAzienda provinciaSedeAzienda nomeDipendente comuneNascitaDipendente "
     u"provinciaNascitaDipendente dataNascitaDipendente codiceFiscaleDipendente dataVisita comuneStampa "
     u"dataStampa firma comuneResidenzaDipendente provinciaResidenzaDipendente indirizzoResidenzaDipendente "
     u"nrDocDipendente reparto"},
    {u"rientro da trasferta",
     u"nomeDottore specializzazione secondaRiga nomeAzienda nomeAzienda2 indirizzoSedeLegale capSedeLegale "
     u"cittaSedeLegale provinciaSedeLegale nomeReparto cognomeDipendente nomeDipendente sessoDipendente "
     u"dataNascitaDipendente comuneProvinciaNascitaDipendente dataAssunzione contrattoLavoro "
     u"mansioneDipendente ulterioreDescrizioneMansione dataStampa comuneStampa firmaDottore "
     u"nazioneTrasferta dataInizioTrasferta dataFineTrasferta noteTrasferta"},
    {u"sopralluogo",
     u"nomeDottore specializzazione secondaRiga codiceFiscaleDottore nomeAzienda dataSopralluogo sedeStabilimento "
     u"firmaDottore dataStampa partitaIvaAzienda sedeLegaleAzienda numeroIscrizioneRsmDottore dataSopalluogo2 "
     u"attivitaAzienda cicloProduttivo testoSopralluogo luogoSopralluogo"},
    {u"spirometria",
     u"nomeDottore specializzazione secondaRiga nomeAzienda nomeReparto mansioneDipendente "
     u"cognomeDipendente nomeDipendente sessoDipendente dataNascitaDipendente "
     u"comuneProvinciaNascitaDipendente dataStampa dataVisita dataVisita2 comuneStampa firmaDottore "
     u"nomeDottore2 razza altezza peso fumatore migliorFVCMisurato migliorFVCTeorico migliorFVCPercentuale "
     u"migliorFEV1Misurato migliorFEV1Teorico migliorFEV1Percentuale FVCMisurato FVCTeorico FVCPercentuale "
     u"FEV1FVCMisurato FEV1FVCTeorico FEV1FVCPercentuale PEFMisurato PEFTeorico PEFPercentuale "
     u"FEF2575Misurato FEF2575Teorico FEF2575Percentuale MEF25Misurato MEF25Teorico MEF25Percentuale "
     u"MEF50Misurato MEF50Teorico MEF50Percentuale MEF75Misurato MEF75Teorico MEF75Percentuale esitoSpiro "
     u"noteSpiro"},
    {u"test_droghe_primo_livello",
     u"nome_azienda nome_azienda_2 data_visita data_visita_2 dati_dipendente cognome_dipendente "
     u"nome_dipendente sesso_dipendente nominativo_dipendente nominativo_dipendente_2 mansione "
     u"codice_fiscale documento luogo_visita dataLuogoVisita nomedottore specializzazione secondariga "
     u"firmadottore"},
    {u"titmus",
     u"TL_abvisus TL_odxvisus TL_osxvisus TV_abvisus TV_odxvisus TV_osxvisus TI_abvisus TI_odxvisus "
     u"TI_osxvisus CV_tdxtotale CV_tsxtotale CV_bintotale lenticontatto occhiali tipoocchiali TL_note "
     u"TL_abnote TL_odxnote TL_osxnote TV_note TV_abnote TV_odxnote TV_osxnote TI_note TI_abnote TI_odxnote "
     u"TI_osxnote notevisita datavisita nomedottore specializzazione secondariga nomeazienda nomedipendente "
     u"comuneStampa firmadottore"},
    {u"verbale prelievo consenso informato",
     u"nome_azienda data_visita dati_dipendente cognome_dipendente nome_dipendente data_nascita_dipendente "
     u"luogo_nascita_dipendente indirizzo_dipendente cap_residenza_dipendente comune_residenza_dipendente "
     u"provincia_residenza_dipendente codice_dipendente mansione luogo_visita farmaciSettimanaPrecedente "
     u"dichiarazioniDipendente nomedottore specializzazione secondariga firmadottore datiStampa"},
    {u"vestibolare",
     u"nomeDottore specializzazione secondaRiga nomeAzienda nomeDipendente dataVisita anamnesiVestibolare "
     u"nistagmoSpontaneo nistagmoDiPosizione deviazioneIndiceNaso romberg marcia manovraDiHallPike "
     u"testDiFukuda conclusioniVestibolare comuneStampa dataStampa firma"},
    {u"vis_med_iden_sost_stup",
     u"nome_azienda data_visita dati_dipendente mansione luogo_visita nomedottore specializzazione "
     u"secondariga firmadottore"},
    {u"visiotest",
     u"dataVisita tipoDifetto tipoLenti ultimaConsultazione osservazioni TL_TI_conclusioni nomedottore "
     u"specializzazione secondariga nomeazienda nomedipendente comuneStampa firmadottore"},
    {u"visita_questionario_addetti_gestione_emergenze",
     u"nomeDottore1 nomeDottore2 nomeDottore3 specializzazione1 specializzazione2 specializzazione3 "
     u"secondaRiga1 secondaRiga2 secondaRiga3 nomeAzienda1 nomeAzienda2 nominativoDipendente1 "
     u"nominativoDipendente2 altezza peso preMin preMax frequenza anamnesi ecg glicemia noteGlicemia idoneo "
     u"nonIdoneo comuneVisita1 dataVisita1 firmaDottore1 maiSveNo maiSveSi proSanNo proSanSi preEmeNo "
     u"preEmeSi avuProNo avuProSi qualiPro comuneVisita2 dataVisita2 firmaDottore2 indirizzoSedeLegale "
     u"capSedeLegale cittaSedeLegale provinciaSedeLegale nomeStabilimento indirizzoStabilimento "
     u"nominativoDipendente3 comuneDiNascitaDipendente provinciaNascitaDipendente dataNascitaDipendente "
     u"mansione mansioneDipendente reparto dataVisita4 statoIdoneita comuneVisita3 dataVisita3 "
     u"firmaDottore3 dataTrasmissioneDipendente dataTrasmissioneDatoreLavoro"},
};

// The quick prints fill their layouts from the lists of the Word prints of the same documents
// (StampaVisitaInstallazione in documents/output/rapporti/tests fails when a list gives a name
// its layout lacks); the names only the quick print's list gives follow the Word print's.
struct VoceVeloce {
    // Layout names that draw on the same Word list and the same additions share one entry. They
    // are compared without regard to case but otherwise in full, so blanks and underscores matter:
    // "audit c" is a layout here, while "audit_c" is the template it refers to.
    const char16_t *layout; // separated by '|'
    // Exactly one template name, spelled as in kVoci, including case and underscores, because it
    // is handed to SegnalibriPredefiniti as it stands. Where several templates share a kVoci
    // entry, any one of their names leads to the same list. A name not found there raises no
    // error: the layout would be left with its own additional names alone.
    const char16_t *modello;
    // These names are added after the copies have been filtered out, so they are not tested
    // against the copy suffix and reach the caller as written here. Pieces of a long list need
    // their closing blank, as in kVoci.
    const char16_t *altri; // separated by blanks
};

// Several layouts can lean on one Word list: "audiometria" takes the whole list of "audiometria e
// scheda audiologica", and the three numbered or plain "cartella sanitaria" layouts take that of
// the periodic visit. The preventive layout has its own entry though its template currently shares
// the periodic one's list in kVoci, so the two can part without touching this table. "questionario
// vdt" is also the beginning of another layout's name, but since whole names are compared the
// order of those entries does not matter.
constexpr VoceVeloce kVeloci[] = {
    {u"certificato idoneita|certificato idoneita 2", u"certificato_idoneita", u""},
    {u"cartella sanitaria|cartella sanitaria 2|cartella sanitaria 3|cartella sanitaria periodica",
     u"cartella_sanitaria_visita_periodica", u""},
    {u"cartella sanitaria preventiva", u"cartella_sanitaria_visita_preventiva", u""},
    {u"informativa GDPR 2016 679 per dipendenti", u"informativa GDPR 2016 679 per dipendenti", u"intestazione"},
    {u"informativa firma elettronica avanzata", u"informativa firma elettronica avanzata", u"intestazione"},
    {u"audit c", u"audit_c", u""},
    {u"verbale prelievo consenso informato", u"verbale prelievo consenso informato",
     u"immagineFirmaDottore intestazione"},
    {u"test droghe primo livello|test droghe primo livello con buprenorfina", u"test_droghe_primo_livello",
     u"mdma_descrizione opi_descrizione mtd_descrizione met_descrizione "
     u"amp_descrizione coc_descrizione thc_descrizione bup_descrizione farmaci "
     u"dichiarazioni ora_visita immagineFirmaDottore intestazione"},
    {u"questionario ceca", u"questionario ceca", u"immagineFirmaDottore datiDipendente intestazione"},
    {u"questionario disturbi nasali", u"questionario_disturbi_nasali",
     u"utilizzafarmaciTempo perditenasoTempo respirabeneTempo sentiremenoodoriTempo "
     u"sentireformicoliiTempo tumefazionegengiveTempo malditestafrontaleTempo noteQDN "
     u"immagineFirmaDottore mansioneDipendente dataLuogoVisita intestazione"},
    {u"questionario lavoro notturno", u"questionario lavoro notturno", u""},
    {u"questionario apparato muscolo scheletrico", u"questionario apparato muscolo scheletrico", u""},
    {u"questionario vdt valutazione ergoftalmologica", u"questionario_vdt_val_ergoftalmologica",
     u"datiDipendente nomeAzienda datiMansione dataLuogoVisita immagineFirmaDottore "
     u"intestazione"},
    {u"questionario vdt", u"questionario_vdt",
     u"datiDipendente nomeAzienda datiMansione dataLuogoVisita immagineFirmaDottore "
     u"intestazione"},
    {u"visiotest", u"visiotest",
     u"datiDipendente nomeAzienda datiMansione dataLuogoVisita immagineFirmaDottore "
     u"intestazione"},
    {u"rachide", u"rachide",
     u"obesitaNo sportNo traumiNo esitiFrattureNo lombalgieAcuteNo sciatalgieNo "
     u"erniaDiscaleNo erniaAccertamentiEffettuatiNo sintomatologia12MesiNo "
     u"rachideCervicaleNo rachideDorsaleNo rachideLombareNo scoliosiAssente "
     u"pregressoUsoBustoNo dismetriaArtiInferioriNo lordosiCervicaleNormale "
     u"lordosiLombareNormale pressoPalpazioneDolenteNo MotilitaRidottaNo "
     u"retrazioniMSpinaliAssente retrazioniIleoPsoasAssente lasegueNegativo "
     u"wassermanNegativo dorsoCurvoNegativo ritmoLomboPelvicoNormale "
     u"valutazioneConclusivaNegativa datiDipendente datiMansione dataLuogoVisita "
     u"immagineFirmaDottore intestazione"},
    {u"spirometria", u"spirometria", u"intestazione datiDipendente dataLuogoVisita immagineFirmaDottore"},
    {u"audiometria e scheda audiologica|audiometria", u"audiometria e scheda audiologica", u""},
    {u"vestibolare", u"vestibolare",
     u"immagineFirmaDottore intestazione datiDipendente nome_ditta mansioneDipendente "
     u"dataLuogoVisita"},
};

} // namespace

// Maps the layout to its Word template, takes that template's names without the further copies,
// then appends the additional ones. The result keeps the Word list's order, with the additions
// last in their own order. For "visiotest" the additions are datiDipendente, nomeAzienda,
// datiMansione, dataLuogoVisita, immagineFirmaDottore and intestazione, so these six close the
// list. The strings returned are the caller's own and can be changed without affecting the tables.
QStringList ComponentiStampaVeloce(const QString &layout)
{
    // The first entry that names the layout decides, and the search ends there. Each layout field
    // is split anew on every call, since the table stores plain character arrays; fromUtf16
    // without a length reads up to the terminating zero. Ignoring case means that "Audit C" finds
    // the entry "audit c", whereas the template lookup that follows is case-sensitive and relies
    // on the spelling in the table.
    for (const VoceVeloce &v : kVeloci)
        if (QString::fromUtf16(v.layout).split(u'|').contains(layout, Qt::CaseInsensitive)) {
            // A quick print fills one copy: the Word print's other copies are left out.
            QStringList nomi = SegnalibriPredefiniti(QString::fromUtf16(v.modello));
            // Works on the local list only; the stored Word list keeps all its copies for the Word
            // print. This matters for certificato_idoneita, whose list gives the certificate's
            // names plainly, such as nomeDottore, and again for another copy, as nomeDottore_CI1.
            // The filter has to run before the additions are appended, or it would be applied to
            // them as well.
            nomi.removeIf([](const QString &n) { return SuffissoCopia().match(n).hasMatch(); });
            // An addition already in the list is skipped, which also covers one repeated within
            // the additions, since the list being searched grows with the loop. The comparison is
            // case-sensitive: for "visiotest" the Word list gives nomeazienda and the additions
            // nomeAzienda, and both stay. Repeats that come from the Word list itself are not
            // removed. Looping over the split of a temporary string is sound because the resulting
            // list lives as long as the loop and its strings hold their own characters.
            for (const QString &n : QString::fromUtf16(v.altri).split(u' ', Qt::SkipEmptyParts))
                if (!nomi.contains(n))
                    nomi.append(n);
            // Returns from inside the loop even if the template gave no names, so later entries
            // are not tried as a substitute.
            return nomi;
        }
    // An unknown layout gives an empty list and no error; a caller that must tell a mistyped name
    // from a known one has to test for emptiness.
    return {};
}

// The one reader of kVoci, used directly for Word templates and by ComponentiStampaVeloce for the
// template behind a layout. Names of all copies are included, suffixes and all, and a name listed
// twice comes back twice: certificato_idoneita gives immagineFirmaDottore both near its start and
// at its end. A caller that needs each name once has to remove the repeats itself.
QStringList SegnalibriPredefiniti(const QString &modello)
{
    // Splitting before comparing makes the match cover a whole template name rather than a part of
    // the field. "verbale prelievo consenso informato" is thus not taken for "verbale prelievo
    // consenso informato test covid", which stands in an earlier entry with a different list. Case
    // counts here, and so does the difference between blanks and underscores: "protocollo
    // sanitario rsm" and "protocollo_sanitario" are separate templates. As an example,
    // "documento_organigramma" returns the two names datore_di_lavoro and medico_competente.
    // SkipEmptyParts keeps a doubled or trailing blank in a list from producing a nameless
    // bookmark.
    for (const Voce &v : kVoci)
        if (QString::fromUtf16(v.modelli).split(u'|').contains(modello))
            return QString::fromUtf16(v.segnalibri).split(u' ', Qt::SkipEmptyParts);
    // Each entry of kVoci lists at least one name, so an empty result means that the template is
    // not in the table. An empty template name ends here too, because no field has an empty part
    // between its bars.
    return {};
}

} // namespace vorkan::documents
