#pragma once

// Installation switches that select a practice's variants. Lower layers call them
// here; the identity layer answers them from the installation settings once it has
// installed its provider at start-up. Until then every switch is off.
namespace vorkan::core {

enum class Interruttore {
    ClienteTosvaniCognome,
    ClienteTosvaniSocieta,
    ClienteTosvani,
    ClienteTosvaniVescolla,
    ClienteAnamnesiFisiologica,
    ClienteBortavia,
    ClienteVarianteScadenze,
    ClienteUniversita,
    ClienteCorvasi,
    ClientePervina,
    ClienteVelmar,
    ClienteClavernoBorvedaEsteso,
    ClienteClavernoBorveda,
    ClienteEsportazioneVisite,
    ClienteVernaqua,           // IsClienteVernaqua(true): the owner test alone
    ClienteVernaquaPiuDottori, // IsClienteVernaqua(false): also more than one doctor
    ClienteVernaquaStudio1,
    ClienteVernaquaStudio2,
    ClienteVernaquaStudio3,
    ClienteVernaquaStudio4,
    ClienteTarvessi,
    ClienteVelmora,
    ClienteDrovena,
    ClienteVerdesca,
    ClienteVarianteFattura,
    ClienteOstrel,
    ClienteConsegnaCartella1,
    ClienteConsegnaCartella2,
    ClienteConsegnaCartella,
    ClienteVarnetti,
    ClienteVarianteTesserino,
    ClienteMorvella,
    ClienteMurzetta,
    ClienteSenzaFormaFemminile,
    ClienteVarianteInventis,
    ClienteVarianteEsameObiettivo,
    ClienteVarianteIdoneita,
    ClienteBrusenti,
    ClienteTolsati,
    ClienteTolsatiAmministratore,
    ClienteDalvane,
    ClienteDalvane1,
    ClienteDalvane2,
    ClienteSanDalmiro,
    ClienteTramelva,
    ClienteVarianteCertificato,
    ClienteVarianteRelazione,
    ClienteVarianteGiudizio,
    ClienteOspedale,
    ClienteVarianteEsportazione,
    ClienteVarianteTitmus,
    ClienteMorlento,
    ClienteGondrinoMurzetta,
    // Separators of the joined pick-list descriptions.
    ClienteLobrisi,
    // Document kinds offered or renamed for one practice.
    ClienteAvvisoParcella,            // kind 4 named "Avviso parcella"
    ClienteElencoAziendeDottore,      // kind 27 without several doctors
    ClienteGiudiziIdoneitaSeparati,   // kinds 42 and 44
    ClienteRelazioneSanitariaPropria, // kind 47
    ClienteComunicazioneMultipla,     // kind 53
    ClienteIdoneitaPropria,           // kind 66
    ClienteParereAddettiEmergenze,    // kind 89
    ClienteElencoDipendentiTressavio, // kind 15 of company 28 on a base template of its own
    // Main window: the last-visit label of the companies, the invoice-track sheet.
    ClienteMorvedi,
    ClienteTeravelli,
    // The AUDIT prints tell whether the same day had a drug test and an AUDIT.
    ClienteTarsavi,
    // Upper-case fitness word and no employee count in the protocol grid; no tetanus card table.
    ClienteQuarvento,
    ClienteGalmesi,
    // The visit sections list a family anamnesis of their own beside the remote pathological one.
    ClienteOttavioBrenzi,
    // The laboratory requests of the employee window.
    ClienteVallisca,
    // Variants of the visit form: the instrument buttons of one practice, the date of the
    // sending dashboard's export, the ECG report drawn from pictures.
    ClienteCorvasiEgidio,
    VarianteCruscottoInvii,
    VarianteECGDaImmagini,
    ClienteIvardoBrusenti, // the vision test's two lens-data captions
    // The fitness certificates keep the next-visit sentence of an extraordinary visit.
    ClienteQuessali,
    ClienteDorvelli,
    // The health report: exam results by their result's description; fitness by sex and age.
    ClienteTerravola,
    ClienteBrunsaldo,
    // Variants of the document composer, each off unless its option is set.
    VarianteRientroFirmaCorto, // a long signing doctor's name stands 96 blanks in, not 102
    VarianteIntestazioneSenzaDatiMedico, // the letterhead leaves out the owner's name and data lines
    VarianteProgrammaSenzaDataPrecedente, // the programme's text lines leave out the previous date
    VarianteProgrammaPeriodicitaInMesi, // the programme's text lines give the periodicity in months
    VarianteCertificatoSenzaIntestazione, // the certificate begins with blank lines instead of the letterhead
    VarianteCertificatoSoloTitolo, // the certificate's letterhead is its title alone
    VarianteComuneEmissioneFisso, // the certificate's place of issue is the town kept under Confronti
    VarianteRicorsoCorpo9, // the certificate's appeal is written in Verdana 9
    VarianteFirmaMedicoRientrata, // the doctor's name under the signature lines stands 13 blanks further in
    VarianteConsensoSenzaCopiaDocumentazione, // the privacy consent leaves out the copy of the records
    // Variants of the fitness-judgement bookmark list.
    VarianteMansioneEstesa, // the job role: the main role, its further description, then the secondary roles
    VarianteScadenzaGiorniIdoneita, // a temporary judgement's deadline from its days, with its further exams
    VarianteAccertamentiConPeriodicita, // the nearby exams with their periodicity
    VarianteIdoneitaTossicologica, // the drug-test judgement of a nearby drug test
    VarianteAccertamentiDaEsamiRecenti, // the further exams from recent visits, for the companies kept under Confronti
    VarianteDataAntitetanica, // the date of the latest tetanus vaccination
    VarianteRepartoComeSede, // the department named as the seat, the date after a comma
    // Variants of the medical record's sections.
    VarianteDatiOccupazionaliDaAllegato, // the occupational data point to the employer's attachment
    VarianteAnamnesiLavorativaConDataAssunzione, // the work history's text begins with the hiring date
    VarianteCartellaPeriodicaConAnamnesi, // a periodic medical record writes the family and personal anamnesis
    VarianteCartellaPeriodicaConAltreNotizie, // a periodic medical record writes the further anamnestic notes
    VarianteConsegnaCopiaCartellaAlLavoratore, // the record's forwarding letter hands the worker a copy
    VarianteAnamnesiSenzaUnitaAlcoliche, // the drinker's line leaves out the alcohol units
    VarianteAnamnesiFisiologicaEssenziale, // the physiological history's text keeps its essential items
    VarianteAnamnesiFisiologicaMinima, // that text is the general state, smoking, drinking and drugs
    VarianteAnamnesiFisiologicaConAllergie, // that text is allergies, habits and invalidity
    VarianteAnamnesiFisiologicaSintetica, // that text leaves out the rarer items
    VarianteAnamnesiSenzaFigliESostanze, // that text leaves out the children and the substances line
    VarianteAnamnesiFisiologicaConStoria, // that text ends with vaccinations, allergies and exposure
    VarianteVaccinazioniInfantili, // no vaccination reads "Vaccinazioni infantili."
    VarianteAnamnesiRemotaCompleta, // every accident and disease counts as remote
    VarianteMalattieProfessionaliConRiconoscimento, // a disease's text line carries its INAIL recognition
    VarianteRaccordoRidotto, // the anamnestic link text leaves out the notes and the allergies
    VarianteRaccordoSenzaStoria, // that text leaves out vaccinations, invalidity and exposure
    VarianteEsameObiettivoSenzaApparatiSecondari, // the examination's text leaves out four body systems
    VarianteEsameObiettivoSenzaVistaUdito, // the examination leaves out sight and hearing
    VarianteControlloPeriodicoSintetico, // a periodic examination's text is its three flags
    VarianteEsameObiettivoConPatologieAttuali, // the examination's text ends with the current pathologies
    // Variants of the medical record's bookmark list.
    VarianteStoriaSoloPreventiva, // the physiological history's text adds the history sections only when preventive
    VarianteMansioneCompleta, // the job role: the main role, its further description, then the secondary roles
    VariantePatologieAttualiConNote, // the current pathologies end with the visit's notes
    VarianteTipoVisitaRidotto, // no visit kind for an extraordinary visit, no standard reason in the visit line
    VarianteDatiLavoratoreConEmail, // the employee's data end with the e-mail address
    // Variants of the health report.
    VarianteRelazioneTestiStandard, // the template's introduction and notes to the company are the standard texts
    VarianteRelazioneRepartoSenzaEtichetta, // the plain-text department heading is the bare name
    VarianteRelazioneMansioniAggiuntive, // a job role's text adds the second and third job roles
    VarianteRelazioneNominativiConDescrizioneMansione, // the counted names with their further job description
    // Variants of the health protocol.
    VarianteProtocolloDataMeseAnno, // the protocol is dated by month and year
    // The protocol letter as a draft: no "REPARTO: " label, the draft paragraphs at the end.
    VarianteProtocolloDiMassima,
    // The protocol letter's risks and checks in Courier New 9 instead of 8.
    VarianteProtocolloCarattereGrande,
    // The first-visit deadlines also of employees already visited.
    ClienteSorvanta,
    // The deadline window's exam documents, drug-test CSV and visit day and place.
    ClienteDravolti,
    // Permission to add code-table entries from the editing windows.
    ModificaTabelleConsentita,
    ClienteCaldrone,
    // Maestro's audiometry request in version 1.4 instead of 1.1.
    VarianteMaestroVersione14,
    // Variants of the invoice.
    VarianteFatturaSenzaBollo, // no stamp duty and no stamp row
    VarianteFatturaElencoPrestazioni, // a list of the services: no letterhead, number, prices or totals
    VarianteFatturaRecapitiDestinatario, // the addressee ends with the company's e-mail and recipient code
    VarianteDettaglioVisiteSenzaDataNascita, // the visits detail text names the employees without birth date
    // Variants of the doctor's appointment letter.
    VarianteDatiSocietaMedicaFissi, // the practice company's fixed name and seat instead of registers and sites
    VarianteNominaRinnovoTacito, // the appointment is renewed tacitly
    // Main window: the visits spreadsheet of one practice (its health body's companies), and
    // the department spreadsheet with the newest visit of a period.
    ClienteQuarzi,
    ClienteEsportaDipendentiConVisita,
    Conteggio // number of switches; not a switch
};

// Answers the switches; the identity layer implements it over the installation settings.
class FornitoreInterruttori
{
public:
    virtual ~FornitoreInterruttori() = default;
    virtual bool Valuta(Interruttore interruttore) const = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraFornitoreInterruttori(FornitoreInterruttori *implementazione);
// The installed implementation, or nullptr when none is (the state at start): every
// switch is then off.
FornitoreInterruttori *GetFornitoreInterruttori();
// The switch as the installed provider answers it; false when none is installed.
bool ValutaInterruttore(Interruttore interruttore);

bool IsClienteTosvaniCognome();
bool IsClienteTosvaniSocieta();
bool IsClienteTosvani();
bool IsClienteTosvaniVescolla();
bool IsClienteAnamnesiFisiologica();
bool IsClienteBortavia();
bool IsClienteVarianteScadenze();
bool IsClienteUniversita();
bool IsClienteCorvasi();
bool IsClientePervina();
bool IsClienteVelmar();
bool IsClienteClavernoBorvedaEsteso();
bool IsClienteClavernoBorveda();
bool IsClienteEsportazioneVisite();
// With soloTitolare clear the practice must also have more than one doctor.
bool IsClienteVernaqua(bool soloTitolare);
bool IsClienteVernaquaStudio1();
bool IsClienteVernaquaStudio2();
bool IsClienteVernaquaStudio3();
bool IsClienteVernaquaStudio4();
bool IsClienteTarvessi();
bool IsClienteVelmora();
bool IsClienteDrovena();
bool IsClienteVerdesca();
bool IsClienteVarianteFattura();
bool IsClienteOstrel();
bool IsClienteConsegnaCartella1();
bool IsClienteConsegnaCartella2();
bool IsClienteConsegnaCartella();
bool IsClienteVarnetti();
bool IsClienteVarianteTesserino();
bool IsClienteMorvella();
bool IsClienteMurzetta();
// The installation does not use the feminine wording of the fitness texts.
bool IsClienteSenzaFormaFemminile();
bool IsClienteVarianteInventis();
bool IsClienteVarianteEsameObiettivo();
bool IsClienteVarianteIdoneita();
bool IsClienteBrusenti();
bool IsClienteTolsati();
bool IsClienteTolsatiAmministratore();
bool IsClienteDalvane();
bool IsClienteDalvane1();
bool IsClienteDalvane2();
bool IsClienteSanDalmiro();
bool IsClienteTramelva();
bool IsClienteVarianteCertificato();
bool IsClienteVarianteRelazione();
bool IsClienteVarianteGiudizio();
bool IsClienteOspedale();
bool IsClienteVarianteEsportazione();
bool IsClienteVarianteTitmus();
// A drug test's result defaults to "negativo".
bool IsClienteMorlento();
// Four answers of a new spine record start unanswered.
bool IsClienteGondrinoMurzetta();
// The first-visit deadline search keeps employees already visited.
bool IsClienteSorvanta();
// The deadline window writes exam documents and the drug-test CSV for the visit day set.
bool IsClienteDravolti();
bool IsClienteLobrisi();
bool IsClienteAvvisoParcella();
bool IsClienteElencoAziendeDottore();
bool IsClienteGiudiziIdoneitaSeparati();
bool IsClienteRelazioneSanitariaPropria();
bool IsClienteComunicazioneMultipla();
bool IsClienteIdoneitaPropria();
bool IsClienteParereAddettiEmergenze();
bool IsClienteElencoDipendentiTressavio();
bool IsClienteMorvedi();
bool IsClienteTeravelli();
// The AUDIT prints mark a drug test and an AUDIT of the same day.
bool IsClienteTarsavi();
bool IsClienteQuarvento();
bool IsClienteGalmesi();
bool IsClienteOttavioBrenzi();
bool IsClienteVallisca();
bool IsClienteCorvasiEgidio();
bool IsVarianteCruscottoInvii();
bool IsVarianteECGDaImmagini();
bool IsClienteIvardoBrusenti();
bool IsClienteQuessali();
bool IsClienteDorvelli();
bool IsClienteTerravola();
bool IsClienteBrunsaldo();
bool IsClienteQuarzi();
bool IsClienteEsportaDipendentiConVisita();
// Variants of the document composer (see the enum above).
bool VarianteRientroFirmaCorto();
bool VarianteIntestazioneSenzaDatiMedico();
bool VarianteProgrammaSenzaDataPrecedente();
bool VarianteProgrammaPeriodicitaInMesi();
bool VarianteCertificatoSenzaIntestazione();
bool VarianteCertificatoSoloTitolo();
bool VarianteComuneEmissioneFisso();
bool VarianteRicorsoCorpo9();
bool VarianteFirmaMedicoRientrata();
bool VarianteConsensoSenzaCopiaDocumentazione();
// The editing windows may add code-table entries (off on a portable copy and for
// one practice, unless its administrator is logged in). Off until installed.
bool IsModificaTabelleConsentita();
bool IsClienteCaldrone();
// Maestro's request in version 1.4 (unless its version is set): the option's own owner
// text, or IsClienteVarnetti, IsClienteDalvane or IsClienteCaldrone.
bool IsVarianteMaestroVersione14();

} // namespace vorkan::core
