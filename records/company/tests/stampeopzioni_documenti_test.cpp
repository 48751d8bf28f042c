/*
 * Checks the option sets of the printed documents, which store their keys as elements inside
 * <stampa> in one text per set name. TuttiISet() lists the sets with their keys, and the first
 * test runs every one through saving and loading, comparing both the raw text, split by
 * Elementi(), and the getters. The other two tests fix what a save does after a load, when the
 * object has taken over the stored elements or found no row. Whether Carica() was called before
 * Salva() therefore decides the layout of the text.
 */
#include "records/company/stampeopzioni_documenti.h"

#include "core/base/date.h"
#include "core/db/database.h"
#include "records/company/tests/stampeopzioniditest.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vorkan::test {
namespace {

using namespace records;

// The keys that all sets share, in stored order. A plain save puts them after the set's own keys,
// and the tests below count on there being five when they work out positions.
const QStringList kNomiChiaviBase = {u"logo"_qs, u"firma"_qs, u"comune_emissione_dottore"_qs,
                                     u"risparmio_inchiostro_no_grassetto"_qs, u"salva_documento"_qs};

// One key of a set, reached through the class's own getter and setter: the setter gives it
// a value other than the default, and the getter's value is shown as it is stored.
struct ChiaveSet {
    QString nome;
    // Both functions take the base class, so that keys of different sets fit into one vector; the
    // helpers below cast back to the set's class.
    std::function<void(TR_Stampe_Opzioni &)> imposta;
    std::function<QString(const TR_Stampe_Opzioni &)> leggi;
    QString impostato; // the stored text of the value the setter gives
    // Empty for dates, whose stored default is not compared.
    QString predefinito;
};

// T is deduced from the two member pointers. The static_cast is unchecked, so a key may be used
// only on an object made by the crea of its own set; TuttiISet() keeps the two together. A flag is
// stored as S or N and defaults to N.
template<class T> ChiaveSet Flag(const char16_t *nome, bool (T::*get)() const, void (T::*set)(bool))
{
    return {QString::fromUtf16(nome), [set](TR_Stampe_Opzioni &o) { (static_cast<T &>(o).*set)(true); },
            [get](const TR_Stampe_Opzioni &o) { return (static_cast<const T &>(o).*get)() ? u"S"_qs : u"N"_qs; },
            u"S"_qs, u"N"_qs};
}

// 1234 merely has to differ from the default 0, so that a value that was not stored or not read is
// noticed.
template<class T> ChiaveSet Intero(const char16_t *nome, int (T::*get)() const, void (T::*set)(int))
{
    return {QString::fromUtf16(nome), [set](TR_Stampe_Opzioni &o) { (static_cast<T &>(o).*set)(1234); },
            [get](const TR_Stampe_Opzioni &o) { return QString::number((static_cast<const T &>(o).*get)()); },
            u"1234"_qs, u"0"_qs};
}

// Day and month differ on purpose: 5 March 2026 must be stored as 05/03/2026, and swapping them
// would give 03/05/2026.
template<class T> ChiaveSet Data(const char16_t *nome, QDate (T::*get)() const, void (T::*set)(const QDate &))
{
    return {QString::fromUtf16(nome), [set](TR_Stampe_Opzioni &o) { (static_cast<T &>(o).*set)(QDate(2026, 3, 5)); },
            [get](const TR_Stampe_Opzioni &o) {
                const QDate d = (static_cast<const T &>(o).*get)();
                // A zero date is shown as an empty text, which equals predefinito and lets the
                // date keys go through the same comparison as the others.
                return core::IsDataZero(d) ? QString() : d.toString(u"dd/MM/yyyy"_qs);
            },
            u"05/03/2026"_qs, QString()};
}

struct SetOpzioni {
    QString nome;
    // Gives a new object on each call, so that values pass from one to the next through the
    // database alone.
    std::function<std::unique_ptr<TR_Stampe_Opzioni>(core::Database *)> crea;
    std::vector<ChiaveSet> chiavi;
};

// The name is the expected one and is not handed to the constructor: the test compares it with
// what the class reports. Sets without keys of their own leave chiavi empty.
template<class T> SetOpzioni Di(const char16_t *nome, std::vector<ChiaveSet> chiavi = {})
{
    return {QString::fromUtf16(nome), [](core::Database *db) { return std::make_unique<T>(db); }, std::move(chiavi)};
}

// The order of the keys within a set is part of the expectation: it is the order in which the
// class must store them. A key added to a class needs its entry here at the same position, or the
// comparison of names fails; a new set also changes the count that the first test asserts.
std::vector<SetOpzioni> TuttiISet()
{
    using Aud = TR_Stampe_Audiometria_Opzioni;
    using Aut = TR_Stampe_Autocertificazione_Titoli_Opzioni;
    using Car = TR_Stampe_Cartella_Opzioni;
    using Ces = TR_Stampe_Con_Car_Ces_Att_Ris_Rapp_Opzioni;
    using Cur = TR_Stampe_Com_Med_Curante_Opzioni;
    using Fro = TR_Stampe_Frontespizio_Cartella_Opzioni;
    using Ido = TR_Stampe_Idoneita_Opzioni;
    using Gen = TR_Stampe_Idoneita_Generica_Opzioni;
    using Spi = TR_Stampe_Spirometria_Opzioni;
    return {
        Di<TR_Stampe_Con_Car_Ces_Inc_Opzioni>(u"CONSERVAZIONE CARTELLA CESSAZIONE INCARICO"),
        Di<TR_Stampe_Copertina_Cartella_Opzioni>(u"COPERTINA CARTELLA"),
        Di<TR_Stampe_Documento_Generico_Dipendente_Opzioni>(u"DOCUMENTO GENERICO DIPENDENTE"),
        Di<TR_Stampe_Maternita_Opzioni>(u"MATERNITA"),
        Di<TR_Stampe_Verbale_Prelievo_Liquidi_Biologici_Opzioni>(u"VERBALE PRELIEVO LIQUIDI BIOLOGICI"),
        Di<TR_Stampe_Com_Non_Presentazione_Vis_Med>(u"COMUNICAZIONE NON PRESENTAZIONE VISITA MEDICA"),
        Di<Aud>(
            u"AUDIOMETRIA",
            {
                Flag(u"inserisci_grafico", &Aud::GetInserisciGrafico, &Aud::SetInserisciGrafico),
                Flag(u"inserisci_valori", &Aud::GetInserisciValori, &Aud::SetInserisciValori),
                Flag(u"inserisci_immagine_sfondo", &Aud::GetInserisciImmagineSfondo, &Aud::SetInserisciImmagineSfondo),
            }),
        Di<Aut>(u"AUTOCERTIFICAZIONE TITOLI",
                {
                    Flag(u"medico_specialista_medicina_lavoro", &Aut::GetMedicoSpecialistaMedicinaLavoro,
                         &Aut::SetMedicoSpecialistaMedicinaLavoro),
                    Flag(u"medico_competente", &Aut::GetMedicoCompetente, &Aut::SetMedicoCompetente),
                }),
        Di<Car>(u"CARTELLA",
                {
                    Intero(u"anno_in_stampa", &Car::GetAnnoInStampa, &Car::SetAnnoInStampa),
                    Data(u"data_inizio_accertamenti_integrativi", &Car::GetDataInizioAccertamentiIntegrativi,
                         &Car::SetDataInizioAccertamentiIntegrativi),
                    Data(u"data_fine_accertamenti_integrativi", &Car::GetDataFineAccertamentiIntegrativi,
                         &Car::SetDataFineAccertamentiIntegrativi),
                    Flag(u"busta_con_finestra", &Car::GetBustaConFinestra, &Car::SetBustaConFinestra),
                    Flag(u"stampa_contratto", &Car::GetStampaContratto, &Car::SetStampaContratto),
                    Flag(u"stampa_presa_visione_meta_cartella", &Car::GetStampaPresaVisioneMetaCartella,
                         &Car::SetStampaPresaVisioneMetaCartella),
                    Flag(u"stampa_note_visita", &Car::GetStampaNoteVisita, &Car::SetStampaNoteVisita),
                    Flag(u"stampa_dati_idoneita", &Car::GetStampaDatiIdoneita, &Car::SetStampaDatiIdoneita),
                    Flag(u"stampa_trasmissione_idoneita", &Car::GetStampaTrasmissioneIdoneita,
                         &Car::SetStampaTrasmissioneIdoneita),
                    Flag(u"stampa_data_odierna", &Car::GetStampaDataOdierna, &Car::SetStampaDataOdierna),
                    Flag(u"stampa_dati_stabilimento", &Car::GetStampaDatiStabilimento, &Car::SetStampaDatiStabilimento),
                    Flag(u"stampa_dati_ricorso", &Car::GetStampaDatiRicorso, &Car::SetStampaDatiRicorso),
                    Flag(u"stampa_dati_privacy", &Car::GetStampaDatiPrivacy, &Car::SetStampaDatiPrivacy),
                    Flag(u"stampa_dati_resp_dipendente", &Car::GetStampaDatiRespDipendente,
                         &Car::SetStampaDatiRespDipendente),
                    Flag(u"stampa_dati_promemoria_visita_finale", &Car::GetStampaDatiPromemoriaVisitaFinale,
                         &Car::SetStampaDatiPromemoriaVisitaFinale),
                    Flag(u"stampa_dati_fumo_alcol_visita_periodica", &Car::GetStampaDatiFumoAlcolVisitaPeriodica,
                         &Car::SetStampaDatiFumoAlcolVisitaPeriodica),
                    Intero(u"numero_giorni_esami_integrativi", &Car::GetNumeroGiorniEsamiIntegrativi,
                           &Car::SetNumeroGiorniEsamiIntegrativi),
                    Flag(u"non_stampare_esposizione_rischi", &Car::GetNonStampareEsposizioneRischi,
                         &Car::SetNonStampareEsposizioneRischi),
                }),
        Di<Ces>(u"CONSERVAZIONE CARTELLA CESS ATT RIS RAP",
                {
                    Flag(u"cessazione_attivita", &Ces::GetCessazioneAttivita, &Ces::SetCessazioneAttivita),
                    Flag(u"risoluzione_rapporto", &Ces::GetRisoluzioneRapporto, &Ces::SetRisoluzioneRapporto),
                }),
        Di<Cur>(u"COMUNICAZIONE MEDICO CURANTE",
                {
                    Flag(u"stampa_ricevuta_lavoratore", &Cur::GetStampaRicevutaLavoratore,
                         &Cur::SetStampaRicevutaLavoratore),
                }),
        Di<Fro>(u"FRONTESPIZIO CARTELLA",
                {
                    Flag(u"firma_dottore_sostituita_attestazione", &Fro::GetFirmaDottoreSostituitaAttestazione,
                         &Fro::SetFirmaDottoreSostituitaAttestazione),
                    Flag(u"data_stampa_uguale_data_visita", &Fro::GetDataStampaUgualeDataVisita,
                         &Fro::SetDataStampaUgualeDataVisita),
                    Flag(u"data_stampa_odierna", &Fro::GetDataStampaOdierna, &Fro::SetDataStampaOdierna),
                    Flag(u"dipendente_soggetto_rischio_amianto", &Fro::GetDipendenteSoggettoRischioAmianto,
                         &Fro::SetDipendenteSoggettoRischioAmianto),
                }),
        Di<Ido>(
            u"IDONEITA",
            {
                Flag(u"data_odierna", &Ido::GetDataOdierna, &Ido::SetDataOdierna),
                Flag(u"data_visita_medica", &Ido::GetDataVisitaMedica, &Ido::SetDataVisitaMedica),
                Flag(u"data_vuota", &Ido::GetDataVuota, &Ido::SetDataVuota),
                Flag(u"informativa_privacy", &Ido::GetInformativaPrivacy, &Ido::SetInformativaPrivacy),
                Flag(u"ricorso_inidoneita", &Ido::GetRicorsoInidoneita, &Ido::SetRicorsoInidoneita),
                Flag(u"dichiarazioni_responsabilita_dipendente", &Ido::GetDichiarazioniResponsabilitaDipendente,
                     &Ido::SetDichiarazioniResponsabilitaDipendente),
                Flag(u"stampa_contratto_lavoro", &Ido::GetStampaContrattoLavoro, &Ido::SetStampaContrattoLavoro),
                Flag(u"da_sottoporre_nuova_visita_medica", &Ido::GetDaSottoporreNuovaVisitaMedica,
                     &Ido::SetDaSottoporreNuovaVisitaMedica),
                Flag(u"previa_esecuzione_accertamenti_previsti_ps", &Ido::GetPreviaEsecuzioneAccertamentiPrevistiPs,
                     &Ido::SetPreviaEsecuzioneAccertamentiPrevistiPs),
                Flag(u"data_consegna", &Ido::GetDataConsegna, &Ido::SetDataConsegna),
                Flag(u"idoneita_mansioni_controlli_tossicologici", &Ido::GetIdoneitaMansioniControlliTossicologici,
                     &Ido::SetIdoneitaMansioniControlliTossicologici),
                Flag(u"idoneita_firma_datore_lavoro", &Ido::GetIdoneitaFirmaDatoreLavoro,
                     &Ido::SetIdoneitaFirmaDatoreLavoro),
                Flag(u"promemoria_visita_fine_rapporto", &Ido::GetPromemoriaVisitaFineRapporto,
                     &Ido::SetPromemoriaVisitaFineRapporto),
                Flag(u"dati_stabilimento", &Ido::GetDatiStabilimento, &Ido::SetDatiStabilimento),
                Flag(u"rischi_su_una_riga", &Ido::GetRischiSuUnaRiga, &Ido::SetRischiSuUnaRiga),
                Flag(u"no_esp_rischi", &Ido::GetNoEspRischi, &Ido::SetNoEspRischi),
                Flag(u"non_stampare_dati_azienda", &Ido::GetNonStampareDatiAzienda, &Ido::SetNonStampareDatiAzienda),
            }),
        Di<Gen>(u"IDONEITA GENERICA",
                {
                    Flag(u"informativa_privacy", &Gen::GetInformativaPrivacy, &Gen::SetInformativaPrivacy),
                    Flag(u"ricorso_inidoneita", &Gen::GetRicorsoInidoneita, &Gen::SetRicorsoInidoneita),
                    Flag(u"stampa_contratto_lavoro", &Gen::GetStampaContrattoLavoro, &Gen::SetStampaContrattoLavoro),
                    Flag(u"mansioni_inerenti_controlli_tossicologici", &Gen::GetMansioniInerentiControlliTossicologici,
                         &Gen::SetMansioniInerentiControlliTossicologici),
                }),
        Di<Spi>(u"SPIROMETRIA",
                {
                    Flag(u"stampa_immagine_wsp", &Spi::GetStampaImmagineWsp, &Spi::SetStampaImmagineWsp),
                }),
    };
}

// The children of <stampa> in a stored text, as name and text.
struct Elemento {
    QString nome;
    QString testo;
};

// Splits the raw text without merging anything, so duplicates, empty elements and their order stay
// visible. For <stampa><logo>S</logo><firma/></stampa> the closing tag is at 30, the 22 characters
// from position 8 are searched, and the result is logo with S and firma with an empty text.
// Entities are not decoded.
std::vector<Elemento> Elementi(const QString &testo)
{
    // Matches <x/> or <x>text</x>, where \1 demands the same name in the closing tag. The text may
    // not contain another tag, so nested elements are not seen as one.
    static const QRegularExpression elemento(u"<([A-Za-z_0-9]+)\\s*(?:/>|>([^<]*)</\\1>)"_qs);
    const qsizetype inizio = testo.indexOf(u"<stampa>"_qs);
    const qsizetype fine = testo.lastIndexOf(u"</stampa>"_qs);
    std::vector<Elemento> elementi;
    // A missing closing tag is caught as well: its -1 is smaller than any position found for the
    // opening one. The 8 below is the length of <stampa>.
    if (inizio < 0 || fine < inizio)
        return elementi;
    auto it = elemento.globalMatch(testo.mid(inizio + 8, fine - inizio - 8));
    while (it.hasNext()) {
        const auto m = it.next();
        elementi.push_back({m.captured(1), m.captured(2)});
    }
    return elementi;
}

// Keeps duplicates, so comparing two of these lists checks the number, the order and the names of
// the elements at once.
QStringList Nomi(const std::vector<Elemento> &elementi)
{
    QStringList nomi;
    for (const Elemento &e : elementi)
        nomi << e.nome;
    return nomi;
}

class StampeOpzioniDocumentiTest : public StampeOpzioniDiTest
{ };

// Every set: its name, its keys in their order before the base keys when saved without a
// load, and each key written through its setter and read back through its getter alone.
TEST_F(StampeOpzioniDocumentiTest, EverySetStoresItsKeysInOrderAndReadsThemBack)
{
    const std::vector<SetOpzioni> sets = TuttiISet();
    // Keeps a set from dropping out of the table unnoticed, since the loop would simply run less
    // often.
    ASSERT_EQ(sets.size(), 15u);
    for (const SetOpzioni &s : sets) {
        SCOPED_TRACE(s.nome.toStdString());
        QStringList attese;
        for (const ChiaveSet &c : s.chiavi)
            attese << c.nome;
        attese << kNomiChiaviBase;
        EXPECT_EQ(s.crea(&m_db.db())->GetNome(), s.nome);

        // Untouched: every key stored at its default.
        ASSERT_TRUE(s.crea(&m_db.db())->Salva());
        std::vector<Elemento> elementi = Elementi(Opzioni(s.nome));
        // Has to stop the test on a mismatch: the loops below use the index of a key as the index
        // of its element.
        ASSERT_EQ(Nomi(elementi), attese) << Opzioni(s.nome).toStdString();
        // A date of 0 is left out: only its reading back is fixed.
        for (size_t j = 0; j < s.chiavi.size(); ++j) {
            if (!s.chiavi[j].predefinito.isEmpty()) {
                EXPECT_EQ(elementi[j].testo, s.chiavi[j].predefinito) << s.chiavi[j].nome.toStdString();
            }
        }

        // Each round sets one key on a new object and saves over the row of the round before. The
        // other keys must be back at their defaults: when inserisci_valori is S, inserisci_grafico
        // must be N again. Two keys mixed up in a getter, a setter or the stored name show up this
        // way.
        for (size_t i = 0; i < s.chiavi.size(); ++i) {
            SCOPED_TRACE(s.chiavi[i].nome.toStdString());
            const auto scritto = s.crea(&m_db.db());
            s.chiavi[i].imposta(*scritto);
            ASSERT_TRUE(scritto->Salva());
            elementi = Elementi(Opzioni(s.nome));
            ASSERT_EQ(Nomi(elementi), attese);
            EXPECT_EQ(elementi[i].testo, s.chiavi[i].impostato);

            // A third object does the reading, so the value can come only from the stored text and
            // not from the setter.
            const auto letto = s.crea(&m_db.db());
            ASSERT_TRUE(letto->Carica());
            for (size_t j = 0; j < s.chiavi.size(); ++j)
                EXPECT_EQ(s.chiavi[j].leggi(*letto), j == i ? s.chiavi[j].impostato : s.chiavi[j].predefinito)
                    << s.chiavi[j].nome.toStdString();
            // A base key, left alone by the setters of the set, must stay at its default.
            EXPECT_FALSE(letto->GetLogo());
        }
    }
}

// The failed load leaves the object with empty elements, and the save writes them before the
// valued ones. The text then has 44 elements: five base and 17 own ones empty at 0 to 21, the 17
// own ones with values at 22 to 38, and the five base ones with values at 39 to 43.
TEST_F(StampeOpzioniDocumentiTest, SaveAfterALoadThatFoundNoRowStoresTheEmptyElementsFirst)
{
    TR_Stampe_Idoneita_Opzioni o(&m_db.db());
    ASSERT_FALSE(o.Carica());
    o.SetRischiSuUnaRiga(true);
    o.SetLogo(true);
    ASSERT_TRUE(o.Salva());

    // Saved under another name and without a load, this set gives the plain order; its first 17
    // names are the set's own keys, used below as reference.
    TR_Stampe_Idoneita_Opzioni vuoto(&m_db.db());
    vuoto.SetNome(u"IDONEITA VUOTA"_qs);
    ASSERT_TRUE(vuoto.Salva());
    const QStringList proprie = Nomi(Elementi(Opzioni(u"IDONEITA VUOTA"_qs))).mid(0, 17);
    ASSERT_EQ(proprie.size(), 17);
    ASSERT_EQ(proprie.first(), u"data_odierna"_qs);

    const std::vector<Elemento> elementi = Elementi(Opzioni(u"IDONEITA"_qs));
    ASSERT_EQ(Nomi(elementi), kNomiChiaviBase + proprie + proprie + kNomiChiaviBase)
        << Opzioni(u"IDONEITA"_qs).toStdString();
    for (size_t i = 0; i < 22; ++i)
        EXPECT_EQ(elementi[i].testo, QString()) << elementi[i].nome.toStdString();
    // The valued block starts at 22 and rischi_su_una_riga is the fifteenth key, so it stands at
    // 36. Its neighbour dati_stabilimento at 35 must have kept N.
    EXPECT_EQ(elementi[22 + 14].testo, u"S"_qs); // rischi_su_una_riga
    EXPECT_EQ(elementi[22 + 13].testo, u"N"_qs);
    EXPECT_EQ(elementi[39].testo, u"S"_qs); // logo
    EXPECT_EQ(elementi[40].testo, u"N"_qs);

    // The next load reads the valued elements, and saving again adds nothing.
    TR_Stampe_Idoneita_Opzioni letto(&m_db.db());
    ASSERT_TRUE(letto.Carica());
    // Both keys come first as empty elements; the load has to pass over those and take the later
    // ones with a value.
    EXPECT_TRUE(letto.GetRischiSuUnaRiga());
    EXPECT_TRUE(letto.GetLogo());
    EXPECT_FALSE(letto.GetDatiStabilimento());
    EXPECT_FALSE(letto.GetFirma());
    // The save must change the element that the load took its value from: data_vuota at 24 becomes
    // S, while the empty one at 7 stays empty and no element is added.
    letto.SetDataVuota(true);
    ASSERT_TRUE(letto.Salva());
    const std::vector<Elemento> dopo = Elementi(Opzioni(u"IDONEITA"_qs));
    ASSERT_EQ(Nomi(dopo), Nomi(elementi));
    EXPECT_EQ(dopo[22 + 2].testo, u"S"_qs); // data_vuota
    EXPECT_EQ(dopo[5 + 2].testo, QString());
}

// A stored text in its own order, with legacy and malformed values, a duplicated key and
// keys it lacks: values change in place, later duplicates are neither read nor written,
// and the missing keys go at the end.
TEST_F(StampeOpzioniDocumentiTest, SaveAfterALoadKeepsTheStoredOrderAndAppendsTheMissingKeys)
{
    // None of these odd values may make the load fail. "12a" is no number and reads as 0, "SI" and
    // a small "s" are not S and read as false, and 30/12/1899 and "non so" both give the zero
    // date. <altro> is no key of the set, and stampa_dati_privacy occurs three times, first empty.
    Memorizza(u"CARTELLA"_qs,
              u"<stampa_note_visita>S</stampa_note_visita><anno_in_stampa>12a</anno_in_stampa><logo>SI</logo>"
              u"<busta_con_finestra>s</busta_con_finestra>"
              u"<data_inizio_accertamenti_integrativi>30/12/1899</data_inizio_accertamenti_integrativi>"
              u"<data_fine_accertamenti_integrativi>non so</data_fine_accertamenti_integrativi><altro>x</altro>"
              u"<stampa_dati_privacy/><stampa_dati_privacy>S</stampa_dati_privacy>"
              u"<stampa_dati_privacy>S</stampa_dati_privacy>"_qs);
    const QStringList originali = Nomi(Elementi(Opzioni(u"CARTELLA"_qs)));
    ASSERT_EQ(originali.size(), 10);

    TR_Stampe_Cartella_Opzioni o(&m_db.db());
    // Set before the load to show that loading resets a key that the text lacks, instead of
    // keeping the 30.
    o.SetNumeroGiorniEsamiIntegrativi(30);
    ASSERT_TRUE(o.Carica());
    EXPECT_TRUE(o.GetStampaNoteVisita());
    EXPECT_EQ(o.GetAnnoInStampa(), 0);
    EXPECT_FALSE(o.GetLogo());
    EXPECT_FALSE(o.GetBustaConFinestra());
    EXPECT_TRUE(core::IsDataZero(o.GetDataInizioAccertamentiIntegrativi()));
    EXPECT_TRUE(core::IsDataZero(o.GetDataFineAccertamentiIntegrativi()));
    // Taken from the second of the three elements, the first one with a text.
    EXPECT_TRUE(o.GetStampaDatiPrivacy());
    EXPECT_EQ(o.GetNumeroGiorniEsamiIntegrativi(), 0); // missing from the stored text

    o.SetAnnoInStampa(2026);
    o.SetStampaDatiPrivacy(false);
    o.SetNumeroGiorniEsamiIntegrativi(45);
    ASSERT_TRUE(o.Salva());
    const std::vector<Elemento> elementi = Elementi(Opzioni(u"CARTELLA"_qs));
    // The 12 keys of the set and the four base keys that the text lacks, each group in its usual
    // order. logo is missing here because the text has it already.
    const QStringList mancanti = {
        u"stampa_contratto"_qs,
        u"stampa_presa_visione_meta_cartella"_qs,
        u"stampa_dati_idoneita"_qs,
        u"stampa_trasmissione_idoneita"_qs,
        u"stampa_data_odierna"_qs,
        u"stampa_dati_stabilimento"_qs,
        u"stampa_dati_ricorso"_qs,
        u"stampa_dati_resp_dipendente"_qs,
        u"stampa_dati_promemoria_visita_finale"_qs,
        u"stampa_dati_fumo_alcol_visita_periodica"_qs,
        u"numero_giorni_esami_integrativi"_qs,
        u"non_stampare_esposizione_rischi"_qs,
        u"firma"_qs,
        u"comune_emissione_dottore"_qs,
        u"risparmio_inchiostro_no_grassetto"_qs,
        u"salva_documento"_qs,
    };
    ASSERT_EQ(Nomi(elementi), originali + mancanti) << Opzioni(u"CARTELLA"_qs).toStdString();
    EXPECT_EQ(elementi[0].testo, u"S"_qs);
    EXPECT_EQ(elementi[1].testo, u"2026"_qs);
    // "SI" was read as false, so the save replaces it with N. An unreadable value is not carried
    // over.
    EXPECT_EQ(elementi[2].testo, u"N"_qs);
    // The unknown element keeps its place and its text.
    EXPECT_EQ(elementi[6].testo, u"x"_qs);
    EXPECT_EQ(elementi[7].testo, QString());
    // Of the three duplicates just the one that was read is rewritten: the empty one at 7 and the
    // last one at 9 stay as they were.
    EXPECT_EQ(elementi[8].testo, u"N"_qs);
    EXPECT_EQ(elementi[9].testo, u"S"_qs);
    // Ten stored elements come first, and numero_giorni_esami_integrativi is the eleventh of the
    // appended ones.
    EXPECT_EQ(elementi[10 + 10].testo, u"45"_qs);

    TR_Stampe_Cartella_Opzioni letto(&m_db.db());
    ASSERT_TRUE(letto.Carica());
    EXPECT_EQ(letto.GetAnnoInStampa(), 2026);
    // The N at 8 has to win over the S still standing at 9, so reading ends at the first element
    // with a text.
    EXPECT_FALSE(letto.GetStampaDatiPrivacy());
    EXPECT_EQ(letto.GetNumeroGiorniEsamiIntegrativi(), 45);
    EXPECT_TRUE(core::IsDataZero(letto.GetDataInizioAccertamentiIntegrativi()));
}

} // namespace
} // namespace vorkan::test
