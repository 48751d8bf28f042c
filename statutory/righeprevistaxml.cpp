/*
 * Maps each row number of the preview grid to a fixed caption and, from row 6, to a counter
 * element of the production unit. Captions come from the constant tables below and elements from
 * Contatore; both split the row number with the same arithmetic, so a layout change has to reach
 * both or a caption will stand beside another row's value. Reading and writing resolve a counter
 * through the same function, which keeps load and save on the same elements. From row 6 on, rows
 * go in pairs, even for men and odd for women.
 */
#include "statutory/righeprevistaxml.h"

#include <array>
#include <optional>

namespace vorkan::statutory {

using namespace inail;

namespace {

// The blocks of eight risk rows from row 24, in the order of kRischiInail.
const std::array<QString, std::size(kRischiInail)> kEtichetteRischi = {
    u"Rischio Mov. Man. Carichi"_qs,
    u"Rischio Sovr. biom. arti superiori"_qs,
    u"Rischi Posturali"_qs,
    u"Rischio Agenti chimici"_qs,
    u"Rischio Agenti cancerogeni"_qs,
    u"Rischio Agenti mutageni"_qs,
    u"Rischio Amianto"_qs,
    u"Rischio Silice"_qs,
    u"Rischio Agenti biologici"_qs,
    u"Rischio Videoterminali"_qs,
    u"Rischio Vibrazioni corpo intero"_qs,
    u"Rischio Vibrazioni mano braccio"_qs,
    u"Rischio Rumore"_qs,
    u"Rischio Campi Elettromagnetici"_qs,
    u"Rischio Radiazioni ottiche artificiali"_qs,
    u"Rischio Radiazioni ultraviolette naturali"_qs,
    u"Rischio Microclima severo"_qs,
    u"Rischio Infrasuoni/Ultrasuoni"_qs,
    u"Rischio Atmosfere iperbariche"_qs,
    u"Rischio Lavoro notturno > 80 gg."_qs,
    u"Altri rischi evidenziati da V.R."_qs,
};
// Order of the four row pairs inside a risk block; the switch in Contatore follows the same order.
const std::array<QString, 4> kNodiRischio = {u"sorv. san."_qs, u"visitati"_qs, u"idonei parz."_qs,
                                             u"non idonei"_qs};

// Even, like the block size of 8, so that a row's parity gives the sex in every section.
constexpr int kPrimoRischio = 24;
// With the 21 risks labelled above this is 24 + 8 * 21 = 192. One more risk would move the alcohol
// and drug rows down by 8, while kRighePrevistaXML is a fixed 204 and would have to follow.
constexpr int kPrimoAlcool = kPrimoRischio + 8 * int(std::size(kRischiInail));

// Rows 6 to 23, by pair: the caption without the sex and the counter.
struct Totale {
    const char16_t *maschi;
    const char16_t *femmine;
    int sorveglianza; // 0: azienda's lavoratoriOccupati31 / 32 by -1 / -2
};
// The entry with empty captions stands for the hidden rows 18 and 19. It keeps the later indexes
// aligned: row 20 gives (20 - 6) / 2 = 7, the entry with code 47.
const std::array<Totale, 9> kTotali = {{
    {u"Nr. tot. lav. occupati 30/06 (M)", u"Nr. tot. lav. occupati 30/06 (F)", -1},
    {u"Nr. tot. lav. occupati 31/12 (M)", u"Nr. tot. lav. occupati 31/12 (F)", -2},
    {u"Nr. tot. lav. sottoposti a sorv. san. (M)", u"Nr. tot. lav. sottoposti a sorv. san. (F)", 44},
    {u"Nr. lav. visitati (M)", u"Nr. lav. visitati (F)", 45},
    {u"Nr. lav. IDONEI (M)", u"Nr. lav. IDONEI (F)", 46},
    {u"Nr. lav. IDONEI PARZIAL. TEMP. O PERM. CON LIM./PRES. (M)",
     u"Nr. lav. IDONEI PARZIAL. TEMP. O PERM. CON LIM./PRES. TEMP. (F)", 41},
    {u"", u"", 0},
    {u"Nr. lav. NON IDONEI TEMP. (M)", u"Nr. lav. NON IDONEI TEMP. (F)", 47},
    {u"Nr. lav. NON IDONEI PERM. (M)", u"Nr. lav. NON IDONEI PERM. (F)", 48},
}};
// Rows 192 to 197 (alcohol) and 198 to 203 (drugs) share their captions.
const std::array<QString, 3> kAlcoolDroghe = {u"Lav. controllati nell'anno con test di screening"_qs,
                                              u"Lav. inviati presso SERT o Centro Alcologico"_qs,
                                              u"Casi di dipendenza confermati dal Centro Specialistico"_qs};
// Same order as cases 0 to 5 of LeggiRigaPrevistaXML.
const std::array<QString, 6> kTestata = {u"Ragione Sociale"_qs,
                                         u"Codice Fiscale"_qs,
                                         u"Partita IVA"_qs,
                                         u"Denominazione Unità Produttiva"_qs,
                                         u"Indirizzo Unità Produttiva"_qs,
                                         u"Ruolo Medico Associato"_qs};

QString Sesso(int riga)
{
    return riga % 2 == 0 ? u" (M)"_qs : u" (F)"_qs;
}

// The counter node of rows 6 to 203 but 18 and 19.
std::optional<TXMLConteggio> Contatore(const TXMLUnitaProduttiva &unita, int riga)
{
    // Has to come first: it turns away the header rows, whose index into kTotali would be
    // negative, and the hidden pair, whose 0 is no counter code.
    if (!RigaPrevistaXMLModificabile(riga))
        return std::nullopt;
    const TXMLComunicazione c = unita.Comunicazione();
    if (riga < kPrimoRischio) {
        const int sorveglianza = kTotali[size_t((riga - 6) / 2)].sorveglianza;
        if (sorveglianza == -1)
            return c.Azienda().LavoratoriOccupati31();
        if (sorveglianza == -2)
            return c.Azienda().LavoratoriOccupati32();
        return c.SorveglianzaSanitaria().DatiSorveglianzaSanitaria(sorveglianza);
    }
    if (riga < kPrimoAlcool) {
        // Row 45: 45 - 24 = 21, so block 2 (Rischi Posturali) and 21 % 8 / 2 = 2, the third pair;
        // 45 is odd, so the caller takes the women's value.
        const int blocco = (riga - kPrimoRischio) / 8;
        const TXMLEsposizioneRischiLavorativi r = c.RischiLavorativi().EsposizioneRischiLavorativi(kRischiInail[blocco]);
        switch ((riga - kPrimoRischio) % 8 / 2) {
        case 0: return r.LavoratoriSoggettiSorvSanitaria();
        case 1: return r.LavoratoriVisitati();
        case 2: return r.LavoratoriIdonei();
        default: return r.LavoratoriInidonei();
        }
    }
    // Row 200: (200 - 192) / 2 is pair 4, so the second group (Adempimenti43) and the letter 'a' +
    // 4 % 3 = 'b'.
    const int coppia = (riga - kPrimoAlcool) / 2;
    const TXMLAdempimenti gruppo = coppia < 3 ? c.AlcoolDroghe().Adempimenti42() : c.AlcoolDroghe().Adempimenti43();
    return gruppo.NumLavoratori(char('a' + coppia % 3));
}

} // namespace

QString DidascaliaRigaPrevistaXML(int riga)
{
    if (riga < 0 || riga >= kRighePrevistaXML || RigaPrevistaXMLNascosta(riga))
        return {};
    if (riga < 6)
        return kTestata[size_t(riga)];
    if (riga < kPrimoRischio) {
        const Totale &t = kTotali[size_t((riga - 6) / 2)];
        return QString::fromUtf16(riga % 2 == 0 ? t.maschi : t.femmine);
    }
    if (riga < kPrimoAlcool) {
        const int scostamento = (riga - kPrimoRischio) % 8;
        return kEtichetteRischi[size_t((riga - kPrimoRischio) / 8)] + u' ' + kNodiRischio[size_t(scostamento / 2)]
               + Sesso(riga);
    }
    // The remainder by 3 folds the drug pairs back on the alcohol captions: rows 192 and 198 show
    // the same text.
    return kAlcoolDroghe[size_t((riga - kPrimoAlcool) / 2 % 3)] + Sesso(riga);
}

bool RigaPrevistaXMLModificabile(int riga)
{
    return riga >= 6 && riga < kRighePrevistaXML && !RigaPrevistaXMLNascosta(riga);
}

QString LeggiRigaPrevistaXML(const TXMLUnitaProduttiva &unita, int riga)
{
    switch (riga) {
    case 0: return unita.GetDescrizioneAzienda();
    case 1: return unita.GetCodiceFiscale();
    case 2: return unita.GetPartitaIVA();
    case 3: return unita.GetDenominazioneUnitaProduttiva();
    case 4: return unita.GetIndirizzoUnitaProduttiva();
    case 5: return unita.GetRuoloMedicoAssociato();
    default: break;
    }
    // Hidden rows and rows outside the table have no counter and read as empty.
    const std::optional<TXMLConteggio> c = Contatore(unita, riga);
    if (!c)
        return {};
    return riga % 2 == 0 ? c->GetMaschi() : c->GetFemmine();
}

void ScriviRigaPrevistaXML(const TXMLUnitaProduttiva &unita, int riga, const QString &testo)
{
    // Header rows have no counter either, so a save that runs through all the rows leaves the
    // company's data as it was.
    std::optional<TXMLConteggio> c = Contatore(unita, riga);
    if (!c)
        return;
    if (riga % 2 == 0)
        c->SetMaschi(testo);
    else
        c->SetFemmine(testo);
}

QString DidascaliaMalattiaPrevistaXML(const TXMLMalattia &malattia)
{
    return malattia.GetDescMalattia();
}

QString ValoreMalattiaPrevistaXML(const TXMLMalattia &malattia)
{
    // Counts 2 and 1 give "(M) 2 (F) 1".
    return u"(M) "_qs + malattia.GetMaschi() + u" (F) "_qs + malattia.GetFemmine();
}

} // namespace vorkan::statutory
