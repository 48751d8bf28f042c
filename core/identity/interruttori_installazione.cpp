/*
 * Decides whether each installation switch is on, in two stages. CalcolaTestInstallazione runs a
 * constant table against one settings reading, giving an array that depends on the file alone and
 * that DaXml stores in the reading. ContestoInterruttori then takes that array as a gate and adds
 * the conditions that need live data: the doctors in the database, the logged-in user and the
 * practice settings. Its answers and the doctor list are kept for the life of the context, so one
 * operation sees one consistent set of switches. The title helpers at the end turn settings texts
 * and switches into the wording put before doctors' names.
 */
#include "core/identity/interruttori_installazione.h"

#include "core/base/globali.h"
#include "core/db/database.h"
#include "core/base/personalizzazionistudio.h"
#include "core/identity/registro.h"
#include "core/identity/ricerche.h"
#include "core/identity/utenti.h"

#include <algorithm>
#include <functional>

namespace vorkan::core {

namespace {

using I = Interruttore;

// Chooses how Confronta matches the owner name against the texts of a switch. Apart from
// ContieneTutti, one matching text is enough when a switch has several.
enum class Confronto {
    Nessuno,        // its option alone, or the switches it is made of
    Contiene,       // the owner name in capitals contains the text in capitals
    ContieneEsatto, // the owner name contains the text as written
    Uguale,         // the owner name equals the text
    ContieneTutti,  // the owner name contains every text as written
};

// One row of the table below. A row works out to true through its option, through its texts or
// through a switch listed in oppure, tried in that order by CalcolaTestInstallazione.
struct Definizione {
    I id;
    // A null name makes the switch impossible to set from the file: no option is looked up for it
    // and NomiOpzioniInterruttori leaves it out.
    const char16_t *nome; // the option, and the name of its texts under Confronti
    Confronto confronto;
    // Also on when one of these is on (I::Conteggio: none).
    I oppure[3] = {I::Conteggio, I::Conteggio, I::Conteggio};
};

// The row's position is its switch's number, so a new switch goes at the same place here and in
// the enumeration. The strings are the element names looked up in the settings file: renaming one
// leaves the options and texts already stored under the old name unread. A row may name a part
// that stands further down, as ClienteClavernoBorvedaEsteso does, but the parts must not form a
// cycle, because they are resolved by recursion.
constexpr Definizione kDefinizioni[] = {
    {I::ClienteTosvaniCognome, u"IsClienteTosvaniCognome", Confronto::Contiene},
    {I::ClienteTosvaniSocieta, u"IsClienteTosvaniSocieta", Confronto::Contiene},
    {I::ClienteTosvani, u"IsClienteTosvani", Confronto::Nessuno, {I::ClienteTosvaniCognome, I::ClienteTosvaniSocieta}},
    {I::ClienteTosvaniVescolla, u"IsClienteTosvaniVescolla", Confronto::Contiene, {I::ClienteTosvani}},
    {I::ClienteAnamnesiFisiologica, u"IsClienteAnamnesiFisiologica", Confronto::Contiene},
    {I::ClienteBortavia, u"IsClienteBortavia", Confronto::Contiene},
    {I::ClienteVarianteScadenze, u"IsClienteVarianteScadenze", Confronto::Contiene},
    {I::ClienteUniversita, u"IsClienteUniversita", Confronto::Contiene},
    {I::ClienteCorvasi, u"IsClienteCorvasi", Confronto::Contiene},
    {I::ClientePervina, u"IsClientePervina", Confronto::Contiene},
    {I::ClienteVelmar, u"IsClienteVelmar", Confronto::Contiene},
    {I::ClienteClavernoBorvedaEsteso,
     u"IsClienteClavernoBorvedaEsteso",
     Confronto::Contiene,
     {I::ClienteClavernoBorveda}},
    {I::ClienteClavernoBorveda, u"IsClienteClavernoBorveda", Confronto::Contiene},
    {I::ClienteEsportazioneVisite, u"IsClienteEsportazioneVisite", Confronto::Contiene},
    {I::ClienteVernaqua, u"IsClienteVernaqua", Confronto::Contiene},
    {I::ClienteVernaquaPiuDottori, nullptr, Confronto::Nessuno, {I::ClienteVernaqua}},
    {I::ClienteVernaquaStudio1, u"IsClienteVernaquaStudio1", Confronto::Nessuno, {I::ClienteVernaqua}},
    {I::ClienteVernaquaStudio2, u"IsClienteVernaquaStudio2", Confronto::Nessuno, {I::ClienteVernaqua}},
    {I::ClienteVernaquaStudio3, u"IsClienteVernaquaStudio3", Confronto::Nessuno, {I::ClienteVernaqua}},
    {I::ClienteVernaquaStudio4, u"IsClienteVernaquaStudio4", Confronto::Nessuno, {I::ClienteVernaqua}},
    {I::ClienteTarvessi, u"IsClienteTarvessi", Confronto::Contiene},
    {I::ClienteVelmora, u"IsClienteVelmora", Confronto::Contiene},
    {I::ClienteDrovena, u"IsClienteDrovena", Confronto::Contiene},
    {I::ClienteVerdesca, u"IsClienteVerdesca", Confronto::Contiene},
    {I::ClienteVarianteFattura, u"IsClienteVarianteFattura", Confronto::Contiene},
    {I::ClienteOstrel, u"IsClienteOstrel", Confronto::Contiene},
    {I::ClienteConsegnaCartella1, u"IsClienteConsegnaCartella1", Confronto::Contiene},
    {I::ClienteConsegnaCartella2, u"IsClienteConsegnaCartella2", Confronto::Contiene},
    {I::ClienteConsegnaCartella,
     u"IsClienteConsegnaCartella",
     Confronto::Nessuno,
     {I::ClienteConsegnaCartella1, I::ClienteConsegnaCartella2}},
    {I::ClienteVarnetti, u"IsClienteVarnetti", Confronto::Contiene},
    {I::ClienteVarianteTesserino, u"IsClienteVarianteTesserino", Confronto::Contiene},
    {I::ClienteMorvella, u"IsClienteMorvella", Confronto::Contiene},
    {I::ClienteMurzetta, u"IsClienteMurzetta", Confronto::Contiene},
    {I::ClienteSenzaFormaFemminile, u"IsClienteSenzaFormaFemminile", Confronto::Contiene},
    {I::ClienteVarianteInventis, u"IsClienteVarianteInventis", Confronto::Contiene},
    {I::ClienteVarianteEsameObiettivo, u"IsClienteVarianteEsameObiettivo", Confronto::Contiene},
    {I::ClienteVarianteIdoneita, u"IsClienteVarianteIdoneita", Confronto::Contiene},
    {I::ClienteBrusenti, u"IsClienteBrusenti", Confronto::Uguale},
    {I::ClienteTolsati, u"IsClienteTolsati", Confronto::Uguale},
    {I::ClienteTolsatiAmministratore, u"IsClienteTolsatiAmministratore", Confronto::Nessuno, {I::ClienteTolsati}},
    {I::ClienteDalvane, u"IsClienteDalvane", Confronto::ContieneEsatto},
    {I::ClienteDalvane1, u"IsClienteDalvane1", Confronto::ContieneEsatto},
    {I::ClienteDalvane2, u"IsClienteDalvane2", Confronto::ContieneEsatto},
    {I::ClienteSanDalmiro, u"IsClienteSanDalmiro", Confronto::Contiene},
    {I::ClienteTramelva, u"IsClienteTramelva", Confronto::Contiene},
    {I::ClienteVarianteCertificato, u"IsClienteVarianteCertificato", Confronto::Contiene},
    {I::ClienteVarianteRelazione, u"IsClienteVarianteRelazione", Confronto::Contiene},
    {I::ClienteVarianteGiudizio, u"IsClienteVarianteGiudizio", Confronto::Contiene},
    {I::ClienteOspedale, u"IsClienteOspedale", Confronto::Contiene},
    {I::ClienteVarianteEsportazione, u"IsClienteVarianteEsportazione", Confronto::Contiene},
    {I::ClienteVarianteTitmus, u"IsClienteVarianteTitmus", Confronto::Contiene},
    {I::ClienteMorlento, u"IsClienteMorlento", Confronto::Contiene},
    {I::ClienteGondrinoMurzetta, u"IsClienteGondrinoMurzetta", Confronto::Uguale},
    {I::ClienteLobrisi, u"IsClienteLobrisi", Confronto::Uguale},
    {I::ClienteAvvisoParcella, u"IsClienteAvvisoParcella", Confronto::ContieneEsatto},
    {I::ClienteElencoAziendeDottore, u"IsClienteElencoAziendeDottore", Confronto::Uguale},
    {I::ClienteGiudiziIdoneitaSeparati, u"IsClienteGiudiziIdoneitaSeparati", Confronto::Uguale},
    {I::ClienteRelazioneSanitariaPropria, u"IsClienteRelazioneSanitariaPropria", Confronto::Uguale},
    {I::ClienteComunicazioneMultipla, u"IsClienteComunicazioneMultipla", Confronto::Uguale},
    {I::ClienteIdoneitaPropria, u"IsClienteIdoneitaPropria", Confronto::Uguale},
    {I::ClienteParereAddettiEmergenze, u"IsClienteParereAddettiEmergenze", Confronto::Contiene},
    {I::ClienteElencoDipendentiTressavio, u"IsClienteElencoDipendentiTressavio", Confronto::ContieneEsatto},
    {I::ClienteMorvedi, u"IsClienteMorvedi", Confronto::ContieneEsatto},
    {I::ClienteTeravelli, u"IsClienteTeravelli", Confronto::ContieneEsatto},
    {I::ClienteTarsavi, u"IsClienteTarsavi", Confronto::Uguale},
    {I::ClienteQuarvento, u"IsClienteQuarvento", Confronto::Contiene},
    {I::ClienteGalmesi, u"IsClienteGalmesi", Confronto::Contiene},
    {I::ClienteOttavioBrenzi, u"IsClienteOttavioBrenzi", Confronto::Uguale},
    {I::ClienteVallisca, u"IsClienteVallisca", Confronto::Contiene},
    {I::ClienteCorvasiEgidio, u"IsClienteCorvasiEgidio", Confronto::Uguale},
    {I::VarianteCruscottoInvii, u"IsVarianteCruscottoInvii", Confronto::Contiene},
    {I::VarianteECGDaImmagini, u"IsVarianteECGDaImmagini", Confronto::Contiene},
    {I::ClienteIvardoBrusenti, u"IsClienteIvardoBrusenti", Confronto::ContieneTutti},
    {I::ClienteQuessali, u"IsClienteQuessali", Confronto::Contiene},
    {I::ClienteDorvelli, u"IsClienteDorvelli", Confronto::Contiene},
    {I::ClienteTerravola, u"IsClienteTerravola", Confronto::Contiene},
    {I::ClienteBrunsaldo, u"IsClienteBrunsaldo", Confronto::Contiene},
    // The composer's variants: the option alone, no owner-name texts.
    {I::VarianteRientroFirmaCorto, u"VarianteRientroFirmaCorto", Confronto::Nessuno},
    {I::VarianteIntestazioneSenzaDatiMedico, u"VarianteIntestazioneSenzaDatiMedico", Confronto::Nessuno},
    {I::VarianteProgrammaSenzaDataPrecedente, u"VarianteProgrammaSenzaDataPrecedente", Confronto::Nessuno},
    {I::VarianteProgrammaPeriodicitaInMesi, u"VarianteProgrammaPeriodicitaInMesi", Confronto::Nessuno},
    {I::VarianteCertificatoSenzaIntestazione, u"VarianteCertificatoSenzaIntestazione", Confronto::Nessuno},
    {I::VarianteCertificatoSoloTitolo, u"VarianteCertificatoSoloTitolo", Confronto::Nessuno},
    {I::VarianteComuneEmissioneFisso, u"VarianteComuneEmissioneFisso", Confronto::Nessuno},
    {I::VarianteRicorsoCorpo9, u"VarianteRicorsoCorpo9", Confronto::Nessuno},
    {I::VarianteFirmaMedicoRientrata, u"VarianteFirmaMedicoRientrata", Confronto::Nessuno},
    {I::VarianteConsensoSenzaCopiaDocumentazione, u"VarianteConsensoSenzaCopiaDocumentazione", Confronto::Nessuno},
    {I::VarianteMansioneEstesa, u"VarianteMansioneEstesa", Confronto::Nessuno},
    {I::VarianteScadenzaGiorniIdoneita, u"VarianteScadenzaGiorniIdoneita", Confronto::Nessuno},
    {I::VarianteAccertamentiConPeriodicita, u"VarianteAccertamentiConPeriodicita", Confronto::Nessuno},
    {I::VarianteIdoneitaTossicologica, u"VarianteIdoneitaTossicologica", Confronto::Nessuno},
    {I::VarianteAccertamentiDaEsamiRecenti, u"VarianteAccertamentiDaEsamiRecenti", Confronto::Nessuno},
    {I::VarianteDataAntitetanica, u"VarianteDataAntitetanica", Confronto::Nessuno},
    {I::VarianteRepartoComeSede, u"VarianteRepartoComeSede", Confronto::Nessuno},
    {I::VarianteDatiOccupazionaliDaAllegato, u"VarianteDatiOccupazionaliDaAllegato", Confronto::Nessuno},
    {I::VarianteAnamnesiLavorativaConDataAssunzione, u"VarianteAnamnesiLavorativaConDataAssunzione",
     Confronto::Nessuno},
    {I::VarianteCartellaPeriodicaConAnamnesi, u"VarianteCartellaPeriodicaConAnamnesi", Confronto::Nessuno},
    {I::VarianteCartellaPeriodicaConAltreNotizie, u"VarianteCartellaPeriodicaConAltreNotizie", Confronto::Nessuno},
    {I::VarianteConsegnaCopiaCartellaAlLavoratore, u"VarianteConsegnaCopiaCartellaAlLavoratore",
     Confronto::Nessuno},
    {I::VarianteAnamnesiSenzaUnitaAlcoliche, u"VarianteAnamnesiSenzaUnitaAlcoliche", Confronto::Nessuno},
    {I::VarianteAnamnesiFisiologicaEssenziale, u"VarianteAnamnesiFisiologicaEssenziale", Confronto::Nessuno},
    {I::VarianteAnamnesiFisiologicaMinima, u"VarianteAnamnesiFisiologicaMinima", Confronto::Nessuno},
    {I::VarianteAnamnesiFisiologicaConAllergie, u"VarianteAnamnesiFisiologicaConAllergie", Confronto::Nessuno},
    {I::VarianteAnamnesiFisiologicaSintetica, u"VarianteAnamnesiFisiologicaSintetica", Confronto::Nessuno},
    {I::VarianteAnamnesiSenzaFigliESostanze, u"VarianteAnamnesiSenzaFigliESostanze", Confronto::Nessuno},
    {I::VarianteAnamnesiFisiologicaConStoria, u"VarianteAnamnesiFisiologicaConStoria", Confronto::Nessuno},
    {I::VarianteVaccinazioniInfantili, u"VarianteVaccinazioniInfantili", Confronto::Nessuno},
    {I::VarianteAnamnesiRemotaCompleta, u"VarianteAnamnesiRemotaCompleta", Confronto::Nessuno},
    {I::VarianteMalattieProfessionaliConRiconoscimento, u"VarianteMalattieProfessionaliConRiconoscimento",
     Confronto::Nessuno},
    {I::VarianteRaccordoRidotto, u"VarianteRaccordoRidotto", Confronto::Nessuno},
    {I::VarianteRaccordoSenzaStoria, u"VarianteRaccordoSenzaStoria", Confronto::Nessuno},
    {I::VarianteEsameObiettivoSenzaApparatiSecondari, u"VarianteEsameObiettivoSenzaApparatiSecondari",
     Confronto::Nessuno},
    {I::VarianteEsameObiettivoSenzaVistaUdito, u"VarianteEsameObiettivoSenzaVistaUdito", Confronto::Nessuno},
    {I::VarianteControlloPeriodicoSintetico, u"VarianteControlloPeriodicoSintetico", Confronto::Nessuno},
    {I::VarianteEsameObiettivoConPatologieAttuali, u"VarianteEsameObiettivoConPatologieAttuali", Confronto::Nessuno},
    {I::VarianteStoriaSoloPreventiva, u"VarianteStoriaSoloPreventiva", Confronto::Nessuno},
    {I::VarianteMansioneCompleta, u"VarianteMansioneCompleta", Confronto::Nessuno},
    {I::VariantePatologieAttualiConNote, u"VariantePatologieAttualiConNote", Confronto::Nessuno},
    {I::VarianteTipoVisitaRidotto, u"VarianteTipoVisitaRidotto", Confronto::Nessuno},
    {I::VarianteDatiLavoratoreConEmail, u"VarianteDatiLavoratoreConEmail", Confronto::Nessuno},
    {I::VarianteRelazioneTestiStandard, u"VarianteRelazioneTestiStandard", Confronto::Nessuno},
    {I::VarianteRelazioneRepartoSenzaEtichetta, u"VarianteRelazioneRepartoSenzaEtichetta", Confronto::Nessuno},
    {I::VarianteRelazioneMansioniAggiuntive, u"VarianteRelazioneMansioniAggiuntive", Confronto::Nessuno},
    {I::VarianteRelazioneNominativiConDescrizioneMansione, u"VarianteRelazioneNominativiConDescrizioneMansione",
     Confronto::Nessuno},
    {I::VarianteProtocolloDataMeseAnno, u"VarianteProtocolloDataMeseAnno", Confronto::Nessuno},
    {I::VarianteProtocolloDiMassima, u"VarianteProtocolloDiMassima", Confronto::Nessuno},
    {I::VarianteProtocolloCarattereGrande, u"VarianteProtocolloCarattereGrande", Confronto::Nessuno},
    {I::ClienteSorvanta, u"IsClienteSorvanta", Confronto::Contiene},
    {I::ClienteDravolti, u"IsClienteDravolti", Confronto::Contiene},
    {I::ModificaTabelleConsentita, nullptr, Confronto::Nessuno},
    {I::ClienteCaldrone, u"IsClienteCaldrone", Confronto::Contiene},
    {I::VarianteMaestroVersione14,
     u"IsVarianteMaestroVersione14",
     Confronto::Contiene,
     {I::ClienteVarnetti, I::ClienteDalvane, I::ClienteCaldrone}},
    {I::VarianteFatturaSenzaBollo, u"VarianteFatturaSenzaBollo", Confronto::Nessuno},
    {I::VarianteFatturaElencoPrestazioni, u"VarianteFatturaElencoPrestazioni", Confronto::Nessuno},
    {I::VarianteFatturaRecapitiDestinatario, u"VarianteFatturaRecapitiDestinatario", Confronto::Nessuno},
    {I::VarianteDettaglioVisiteSenzaDataNascita, u"VarianteDettaglioVisiteSenzaDataNascita", Confronto::Nessuno},
    {I::VarianteDatiSocietaMedicaFissi, u"VarianteDatiSocietaMedicaFissi", Confronto::Nessuno},
    {I::VarianteNominaRinnovoTacito, u"VarianteNominaRinnovoTacito", Confronto::Nessuno},
    {I::ClienteQuarzi, u"IsClienteQuarzi", Confronto::Contiene},
    {I::ClienteEsportaDipendentiConVisita, u"IsClienteEsportaDipendentiConVisita", Confronto::Contiene},
};
// The count check is needed beside the order check: if the last row were missing, the rows left
// would still be in order, and Def would read past the end for the last switch.
static_assert(std::size(kDefinizioni) == size_t(I::Conteggio), "one definition per switch");

// Runs at compile time, so a row out of place stops the build instead of giving a switch another
// one's option and texts.
constexpr bool InOrdine()
{
    for (size_t i = 0; i < std::size(kDefinizioni); ++i) {
        if (size_t(kDefinizioni[i].id) != i)
            return false;
    }
    return true;
}
static_assert(InOrdine(), "definitions in the switches' order");

// Indexes without a range check, which the two assertions above make enough for real switches.
// Conteggio or a value cast from outside the range must be turned away first, as NomeOpzione and
// Valuta do.
const Definizione &Def(I i) { return kDefinizioni[size_t(i)]; }

// A null pointer becomes an empty string, which is how NomeOpzione reports a switch that has no
// option.
QString Nome(const Definizione &d) { return d.nome ? QString::fromUtf16(d.nome) : QString(); }

// Answers false for an empty list in every mode, so a switch without texts in the settings file is
// not turned on by its owner name. Empty texts have been dropped by DaXml; one let through here
// would count as contained in any owner name.
bool Confronta(Confronto confronto, const QString &titolare, const QStringList &testi)
{
    // The emptiness test has to come first: all_of over an empty list is true, which would turn
    // the switch on wherever no text is configured.
    if (confronto == Confronto::ContieneTutti)
        return !testi.isEmpty()
               && std::all_of(testi.begin(), testi.end(), [&](const QString &t) { return titolare.contains(t); });
    for (const QString &t : testi) {
        switch (confronto) {
        case Confronto::Contiene:
            // Both sides are put in capitals, so the text "alfa" matches the owner "Studio ALFA".
            // With ContieneEsatto the same pair does not match.
            if (titolare.toUpper().contains(t.toUpper()))
                return true;
            break;
        case Confronto::ContieneEsatto:
            if (titolare.contains(t))
                return true;
            break;
        case Confronto::Uguale:
            // Neither side is trimmed here, so a blank or a capital that differs is enough to
            // fail: "Studio Alfa" does not equal "Studio alfa".
            if (titolare == t)
                return true;
            break;
        case Confronto::Nessuno:
        // ContieneTutti has returned before the loop and CalcolaTestInstallazione does not call
        // this for Nessuno; the two cases are listed so that the switch names every mode.
        case Confronto::ContieneTutti:
            break;
        }
    }
    return false;
}

// The database to read, or null when there is none to read.
Database *Disponibile(Database *db)
{
    // Finding the default database can itself raise fb::Error, so the lookup sits inside the try
    // together with the open check. Callers get null for both a failed lookup and a closed
    // database, and treat the two alike.
    try {
        Database *d = DatabaseOPredefinito(db);
        return d->IsOpen() ? d : nullptr;
    } catch (const fb::Error &e) {
        // Logged as information, since working without a database is an expected state here; a
        // query that fails on an open database is logged as a warning in dottori.
        qCInfo(registroIdentita).noquote() << "switches without a database:" << e.messaggio();
        return nullptr;
    }
}

} // namespace

QString NomeOpzione(Interruttore interruttore)
{
    // Checked before Def, which would otherwise index outside the table for Conteggio or a number
    // cast to the type.
    if (interruttore < I(0) || interruttore >= I::Conteggio)
        return {};
    return Nome(Def(interruttore));
}

QStringList NomiOpzioniInterruttori()
{
    QStringList nomi;
    for (const Definizione &d : kDefinizioni) {
        if (d.nome)
            nomi.append(Nome(d));
    }
    return nomi;
}

// DaXml calls this while the reading is still being built, before its test array is filled. The
// code here may therefore use the options, the owner name and the texts, but not
// TestInstallazione, which would still answer false for every switch.
std::array<bool, size_t(I::Conteggio)> CalcolaTestInstallazione(const ImpostazioniInstallazione &impostazioni)
{
    // An empty entry means not worked out yet, which a plain bool could not tell from off. A
    // switch that is part of several others, such as ClienteVernaqua, is thus evaluated once.
    std::array<std::optional<bool>, size_t(I::Conteggio)> memo{};
    // Held in a std::function because the lambda calls itself by name for the parts of a switch.
    const std::function<bool(I)> test = [&](I i) -> bool {
        // The reference stays valid through the recursive calls below, since the array has a fixed
        // size and its elements do not move.
        std::optional<bool> &v = memo[size_t(i)];
        if (v)
            return *v;
        const Definizione &d = Def(i);
        const std::optional<bool> opzione = d.nome ? impostazioni.Opzione(Nome(d)) : std::nullopt;
        // Tests whether the option is set, not its value. An option set to false therefore ends
        // the search too, and keeps the switch off even when the owner name or one of its parts
        // would turn it on.
        if (opzione) {
            v = *opzione;
            return *v;
        }
        // Nessuno skips the texts on purpose: those of ClienteVernaquaStudio1 to 4 are doctors'
        // surnames, matched later in calcola, and must not be compared with the owner name.
        bool acceso = d.confronto != Confronto::Nessuno
            && Confronta(d.confronto, impostazioni.NomeTitolare(), impostazioni.Confronti(Nome(d)));
        // One part that is on is enough. With no option and no matching text,
        // VarianteMaestroVersione14 comes on if ClienteDalvane does, and ClienteCaldrone is then
        // not asked. Conteggio fills the unused places and must be skipped, as it would index past
        // the end of memo.
        for (I altro : d.oppure) {
            if (!acceso && altro != I::Conteggio)
                acceso = test(altro);
        }
        v = acceso;
        return acceso;
    };
    std::array<bool, size_t(I::Conteggio)> risultato{};
    for (size_t i = 0; i < risultato.size(); ++i)
        risultato[i] = test(I(i));
    return risultato;
}

// The reading is fixed here for the life of the context, so a later change to the settings file
// shows in a new context, not in this one. The database pointer is kept without ownership and must
// stay valid as long as switches are evaluated.
ContestoInterruttori::ContestoInterruttori(ImpostazioniInstallazione impostazioni, Database *db)
    : m_impostazioni(std::move(impostazioni))
    , m_db(db)
{ }

// Each switch is worked out at the first request and remembered, so a user or doctor list that
// changes afterwards does not alter an answer already given by this context. A value outside the
// enumeration is simply off.
bool ContestoInterruttori::Valuta(Interruttore interruttore)
{
    if (interruttore < I(0) || interruttore >= I::Conteggio)
        return false;
    std::optional<bool> &v = m_valori[size_t(interruttore)];
    // calcola may come back into this method for other switches. The reference survives that
    // because m_valori is a fixed array, and the recursion ends because ClienteTolsati and
    // ClienteTolsatiAmministratore ask for no further switch.
    if (!v)
        v = calcola(interruttore);
    return *v;
}

const QStringList &ContestoInterruttori::dottori()
{
    if (!m_dottori) {
        // The list is created before the database is tried, so a missing database or a failed
        // query leaves an empty list that counts as read, and the query is not repeated for every
        // switch that needs it.
        m_dottori.emplace();
        if (Database *db = Disponibile(m_db)) {
            try {
                const fb::ResultSet rs = db->Seleziona(u"SELECT NOM_DOT FROM DOTTORI"_qs);
                for (int i = 0; i < rs.ContaRighe(); ++i)
                    m_dottori->append(rs.valore(i, 0).toString());
            } catch (const fb::Error &e) {
                qCWarning(registroIdentita).noquote() << "doctors not read for the switches:" << e.messaggio();
                // Drops the names gathered before the failure. With one row of three read, the
                // practice would otherwise pass for one with a single doctor and could turn on a
                // ClienteVernaquaStudio switch.
                m_dottori->clear();
            }
        }
    }
    return *m_dottori;
}

bool ContestoInterruttori::calcola(Interruttore interruttore)
{
    // Settled ahead of the gate below: its row has no option, texts or parts, so its installation
    // test is false in every reading and the gate would switch it off everywhere.
    if (interruttore == I::ModificaTabelleConsentita) {
        const bool offline = Personalizzazione(&PersonalizzazioniStudio::GetOFFLINE);
        // When the practice is offline or ClienteTolsati is on, the answer is that of the
        // administrator switch. For example, offline with ClienteTolsati off and no option set for
        // ClienteTolsatiAmministratore gives false; online with ClienteTolsati off goes on to true
        // without asking about the user.
        if (offline || Valuta(I::ClienteTolsati))
            return Valuta(I::ClienteTolsatiAmministratore);
        return true;
    }

    // The gate from the settings file comes before any query, so a switch that is off for the
    // installation costs no database access. The cases below can narrow a true answer but cannot
    // turn a false one on.
    if (!m_impostazioni.TestInstallazione(interruttore))
        return false;

    switch (interruttore) {
    case I::ClienteVernaquaPiuDottori:
        // An unreadable database gives an empty list, hence false, the same as a practice with one
        // doctor.
        return dottori().size() > 1;
    case I::ClienteVernaquaStudio1:
    case I::ClienteVernaquaStudio2:
    case I::ClienteVernaquaStudio3:
    case I::ClienteVernaquaStudio4: {
        // These four switches identify a practice by its only doctor. With none or several the
        // answer is false, even when the option is set to true in the settings file.
        if (dottori().size() != 1)
            return false;
        // Both sides are compared in capitals and the surname may stand anywhere in the name: a
        // single doctor "Dr. Alfa" with the text "alfa" becomes "DR. ALFA" containing "ALFA", so
        // the switch is on.
        const QString dottore = dottori().front().toUpper();
        for (const QString &cognome : m_impostazioni.Confronti(Nome(Def(interruttore)))) {
            if (dottore.contains(cognome.toUpper()))
                return true;
        }
        return false;
    }
    case I::ClienteTolsatiAmministratore: {
        Database *db = Disponibile(m_db);
        // The null check comes first, so without an open database nobody counts as administrator
        // and the user's kind is not looked up. An option set to true does not replace this check
        // on the user.
        return db && GetTipoUtente(UtenteCorrente, db) == tuAmministratore;
    }
    default:
        return true;
    }
}

bool ValutaInterruttoreInstallazione(Interruttore interruttore)
{
    // The context lasts for this one call, so its remembered answers and doctor list are lost on
    // return. Code that asks for several switches in one operation should share a
    // ContestoInterruttori, which also keeps the answers consistent with each other.
    ContestoInterruttori contesto;
    return contesto.Valuta(interruttore);
}

QString CorreggiTitoloDottore(const QString &testo, ContestoInterruttori &contesto)
{
    // The switch is checked first, so its option set to false disables the correction even when
    // names are configured.
    if (!contesto.Valuta(I::ClienteUniversita))
        return testo;
    // This key is not a switch: it has no row in the table and does not appear among the option
    // names, so its texts are reached by this literal alone.
    for (const QString &nome : contesto.Impostazioni().Confronti(u"CorreggiTitoloDottore"_qs)) {
        if (testo.contains(nome)) {
            QString corretto = testo;
            // Replacing just the three characters of "Dr." also handles the feminine title:
            // "Dr.ssa Alfa" becomes "Prof.ssa Alfa". The search is case-sensitive, and a text that
            // holds the name but no "Dr." comes back unchanged.
            const qsizetype i = corretto.indexOf(u"Dr."_qs);
            if (i >= 0)
                corretto.replace(i, 3, u"Prof."_qs);
            return corretto;
        }
    }
    return testo;
}

QString CorreggiTitoloDottore(const QString &testo)
{
    // Builds a context over the current settings for this call; when many texts are corrected in a
    // row, passing one context to the other overload avoids evaluating the switch again for each.
    ContestoInterruttori contesto;
    return CorreggiTitoloDottore(testo, contesto);
}

QString TitolaDottore(const QString &nome, const QString &titolo)
{
    // The trimmed copy serves the comparison alone, so leading blanks do not hide a title: "
    // dott. Alfa" is recognised and returned with its blanks.
    const QString testo = nome.trimmed();
    // The longer titles start with the shorter ones: "Dr." covers "Dr.ssa" and so on.
    for (const QString &scritto : {u"Dr."_qs, u"Dott."_qs, u"Prof."_qs})
        if (testo.startsWith(scritto, Qt::CaseInsensitive))
            return nome;
    // No separator is added, so the title must bring its own trailing blank: "Dr. " and "Alfa"
    // give "Dr. Alfa". An empty name gives the title by itself.
    return titolo + nome;
}

QString TitolaDottore(const QString &nome, int sesso)
{
    // Any value other than 2, zero included, takes the masculine form.
    return TitolaDottore(nome, sesso == 2 ? u"Dr.ssa "_qs : u"Dr. "_qs);
}

} // namespace vorkan::core
