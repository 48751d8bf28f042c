/*
 * Reads what can be billed to one company over a period, puts amounts into Italian words and
 * records the issued invoice. The loading functions append visits, services, inspections and
 * vaccinations to the caller's lists, and ImpostaElementiFatturati turns those rows into the keys
 * that RegistraFattura needs. RegistraFattura then runs the search for the number, the invoice
 * row, the marks on the billed items, the details flag and the invoice counter as one unit of
 * work. The progressive of the electronic invoice is drawn apart from that unit.
 */
#include "services/reports_data/fatturazione.h"

#include "core/base/codici.h"
#include "core/base/conversioni_visita.h"
#include "core/base/costanti.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/termini.h"
#include "core/filters/visibilitavisite.h"
#include "records/company/azienda.h"
#include "records/company/fatture.h"
#include "records/settings/personalizzazioni.h"
#include "services/reports_data/lettura.h"
#include "services/reports_data/registro.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace vorkan::services::reports {

using namespace core;

namespace {

// The price row of the item, matched on the kind's stored letter.
ComandoSql JoinPrezzo(const QString &alias, const QString &azienda, const QString &codice, TipoTabella tipo)
{
    // The kind is tested inside the ON clause, so a row without a price still comes back, with
    // null price fields; the same test in the WHERE would drop it.
    ComandoSql c(u" LEFT OUTER JOIN AZ_PREZZIARIO "_qs + alias + u" ON ("_qs + alias + u".COD_AZI = "_qs + azienda
                 + u" AND "_qs + alias + u".CODICE = "_qs + codice + u" AND "_qs + alias + u".TIPO = "_qs);
    c.Parametro(LetteraTipoPrezziario(int(tipo))).Testo(u")"_qs);
    return c;
}

QString DataTesto(const QDate &data) { return data.toString(u"dd/MM/yyyy"_qs); }

} // namespace

// Fills three lists in one pass over the visits: a group per exam with its visit count, and each
// visit twice, keyed by exam and by employee. The results are appended to visite only after the
// whole read has succeeded, so a failure adds nothing and earlier content stays in front.
bool CaricaVisiteFattura(int azienda, int reparto, int statoFatturazione, const QDate &da, const QDate &a,
                         VisiteFattura &visite, QStringList &errori, Database *db)
{
    QString partitaIva, nomeAzienda, indirizzo, comune;
    ComandoSql datiAzienda(u"SELECT PAR_IVA, NOM_AZI, IND_LEG, COM_LEG FROM AZIENDE WHERE COD_AZI = "_qs);
    datiAzienda.Parametro(azienda);
    if (!Leggi(db, datiAzienda, u"Dati dell'azienda"_qs, errori, [&](const Riga &r) {
            partitaIva = r.Testo(u"PAR_IVA"_qs);
            nomeAzienda = r.Testo(u"NOM_AZI"_qs);
            indirizzo = r.Testo(u"IND_LEG"_qs);
            comune = r.Testo(u"COM_LEG"_qs);
        }))
        return false;
    // One company per run: its signing doctor stands in for every visit without a signer.
    QString firmaAzienda, secondoNome, telefono;
    int sesso = 0;
    records::CaricaDatiDottoreAzienda(azienda, firmaAzienda, secondoNome, telefono, sesso, db);

    // The left joins keep a visit that has no matching exam, job role or price entry.
    ComandoSql c(u"SELECT VISITE.COD_VIS, VISITE.DAT_VIS, VISITE.COD_ESA, VISITE.TIP_VIS, VISITE.TIP_PER,"
                 " VISITE.MOT_PER, VISITE.FIRMA, DIPENDENTI.NOM_DIP, DIPENDENTI.DAT_NAS, DIPENDENTI.COD_FIS,"
                 " DIPENDENTI.COGNOME, DIPENDENTI.NOME, ESAMI.DESCRIZ ESAME, ESAMI.ESA_COD, MANSIONI.DESCRIZ MANSIONE,"
                 " PREZZI.PREZZO, PREZZI.IVA FROM VISITE"
                 " LEFT OUTER JOIN DIPENDENTI ON "_qs
                 + termini::StessoDipendente(u"DIPENDENTI"_qs, u"VISITE"_qs));
    c.Accoda(JoinVoce(u"ESAMI"_qs, u"VISITE.COD_ESA"_qs, TipoTabella::Esame))
        .Accoda(JoinVoce(u"MANSIONI"_qs, u"VISITE.COD_MAN"_qs, TipoTabella::Mansione))
        .Accoda(JoinPrezzo(u"PREZZI"_qs, u"VISITE.COD_AZI"_qs, u"VISITE.COD_ESA"_qs, TipoTabella::Esame));
    ComandoSql condizione;
    termini::AggiungiCodice(condizione, u"VISITE.COD_AZI"_qs, azienda);
    termini::AggiungiCodice(condizione, u"DIPENDENTI.COD_REP"_qs, reparto);
    termini::AggiungiIntervallo(condizione, u"VISITE.DAT_VIS"_qs, da, a);
    termini::AggiungiFlag(condizione, u"VISITE.FATTURA"_qs, true);
    termini::AggiungiStatoFatturazione(condizione, statoFatturazione, u"VISITE."_qs);
    // A doctor bills the visits he sees; the others stay to be invoiced.
    AccodaAnd(condizione, ClausolaVisiteVisibili(VisibilitaUtenteCorrente()));
    // The grouping below compares each exam only with the row before, so it relies on this order
    // to bring the visits of one exam together.
    c.Testo(u" WHERE "_qs).Accoda(condizione).Testo(u" ORDER BY VISITE.COD_ESA, VISITE.DAT_VIS"_qs);

    VisiteFattura letto;
    QString esamePrecedente;
    // Needed for a first row with an empty description: it would equal the initial
    // esamePrecedente, and last() would be called on an empty list.
    bool primo = true;
    const bool ok = Leggi(db, c, u"Visite da fatturare"_qs, errori, [&](const Riga &r) {
        TRecInfoVisiteFattura v;
        v.dataVisita = r.Data(u"DAT_VIS"_qs);
        v.dipendente = r.Testo(u"NOM_DIP"_qs);
        if (const QDate nascita = r.Data(u"DAT_NAS"_qs); nascita.isValid())
            v.dipendente += u' ' + DataTesto(nascita);
        v.esame = r.Testo(u"ESAME"_qs);
        // Type and reason are filled for the medical visit alone. The match is on the description
        // in the code table, so renaming that entry would leave both texts empty.
        if (v.esame == u"VISITA MEDICA"_qs) {
            const int tipo = int(r.Intero(u"TIP_VIS"_qs));
            v.tipoVisita = GetDescrizioneTipoVisita(tipo);
            v.motivoVisita =
                GetDescrizioneMotivoVisita(tipo, int(r.Intero(u"TIP_PER"_qs)), r.Testo(u"MOT_PER"_qs), false);
        }
        v.codiceEsame = int(r.Intero(u"COD_ESA"_qs));
        v.codiceEsternoEsame = r.Testo(u"ESA_COD"_qs);
        v.mansione = r.Testo(u"MANSIONE"_qs);
        v.codiceVisita = int(r.Intero(u"COD_VIS"_qs));
        v.partitaIva = partitaIva;
        v.nomeAzienda = nomeAzienda;
        v.indirizzoLegale = indirizzo;
        v.comuneLegale = comune;
        v.codiceFiscale = r.Testo(u"COD_FIS"_qs);
        v.firma = r.Testo(u"FIRMA"_qs);
        if (v.firma.trimmed().isEmpty())
            v.firma = firmaAzienda;
        v.prezzo = r.Importo(u"PREZZO"_qs);
        v.iva = int(r.Intero(u"IVA"_qs));
        v.cognome = r.Testo(u"COGNOME"_qs);
        v.nome = r.Testo(u"NOME"_qs);
        // A new description opens a group with count 1 and the price and VAT of this first visit;
        // the rows after it raise only the count. Three visits of one exam followed by two of
        // another give two groups, with 3 and 2. The last field tells a missing price from a price
        // of zero.
        if (primo || v.esame != esamePrecedente)
            letto.gruppi.append({v.esame, v.codiceEsame, v.prezzo, v.iva, 1, !r.IsNull(u"PREZZO"_qs)});
        else
            ++letto.gruppi.last().visite;
        primo = false;
        esamePrecedente = v.esame;
        v.chiave = v.esame;
        letto.perEsame.append(v);
        // The employee key includes the birth date when there is one, which keeps namesakes apart.
        // This list stays in exam order; it is not sorted by employee.
        v.chiave = v.dipendente;
        letto.perDipendente.append(v);
    });
    if (!ok)
        return false;
    visite.gruppi += letto.gruppi;
    visite.perEsame += letto.perEsame;
    visite.perDipendente += letto.perDipendente;
    return true;
}

bool CaricaServiziFattura(int azienda, int statoFatturazione, QList<ServizioFattura> &servizi, const QDate &da,
                          const QDate &a, QStringList &errori, Database *db)
{
    TFiltroAziendaServizi filtro;
    filtro.SetCOD_AZI(azienda);
    filtro.SetDAT_SER_DA(da);
    filtro.SetDAT_SER_A(a);
    filtro.SetStatoFatturazione(statoFatturazione);
    ComandoSql c(u"SELECT AZ_SERVIZI.*, SERVIZI.DESCRIZ SERVIZIO FROM AZ_SERVIZI"_qs);
    c.Accoda(JoinVoce(u"SERVIZI"_qs, u"AZ_SERVIZI.COD_SER"_qs, TipoTabella::ServizioAzienda))
        .Testo(u" WHERE "_qs)
        .Accoda(CondizioneFiltro(filtro))
        .Testo(u" ORDER BY DAT_SER"_qs);
    // Rows are gathered here and handed over only after a complete read, so a failure halfway
    // leaves the caller's list unchanged.
    QList<ServizioFattura> letti;
    if (!Leggi(db, c, u"Servizi da fatturare"_qs, errori, [&](const Riga &r) {
            letti.append({r.Testo(u"SERVIZIO"_qs), int(r.Intero(u"COD_SER"_qs)), r.Data(u"DAT_SER"_qs),
                          int(r.Intero(u"NUM_SER"_qs)), r.Reale(u"ORE_SER"_qs), r.Importo(u"PRZ_SER"_qs),
                          int(r.Intero(u"IVA_SER"_qs))});
        }))
        return false;
    servizi += letti;
    return true;
}

// Works as CaricaServiziFattura does, but needs no code table: the description of an inspection is
// composed from its own date.
bool CaricaSopralluoghiFattura(int azienda, int statoFatturazione, QList<SopralluogoFattura> &sopralluoghi,
                               const QDate &da, const QDate &a, QStringList &errori, Database *db)
{
    TFiltroAziendaSopralluogo filtro;
    filtro.SetCOD_AZI(azienda);
    filtro.SetDAT_SOP_DA(da);
    filtro.SetDAT_SOP_A(a);
    filtro.SetStatoFatturazione(statoFatturazione);
    ComandoSql c(u"SELECT DAT_SOP, PRZ_SOP, IVA_SOP FROM AZ_SOPRALLUOGHI WHERE "_qs);
    c.Accoda(CondizioneFiltro(filtro)).Testo(u" ORDER BY DAT_SOP"_qs);
    QList<SopralluogoFattura> letti;
    if (!Leggi(db, c, u"Sopralluoghi da fatturare"_qs, errori, [&](const Riga &r) {
            const QDate data = r.Data(u"DAT_SOP"_qs);
            letti.append({u"Sopralluogo del "_qs + DataTesto(data), data, r.Importo(u"PRZ_SOP"_qs),
                          int(r.Intero(u"IVA_SOP"_qs))});
        }))
        return false;
    sopralluoghi += letti;
    return true;
}

// Reads the price first and the vaccinations second, and hands over price, VAT and list together
// only when both reads have succeeded. One price holds for all vaccines, since the entry is looked
// up by company and kind without a vaccine code. A company without an entry gets the default price
// and VAT 0, not a failure.
bool CaricaVaccinazioniFattura(int azienda, int statoFatturazione, QList<TRecInfoVaccinazioniFattura> &vaccinazioni,
                               const QDate &da, const QDate &a, Money &prezzo, int &iva, QStringList &errori,
                               Database *db)
{
    ComandoSql listino(u"SELECT PREZZO, IVA FROM AZ_PREZZIARIO WHERE COD_AZI = "_qs);
    listino.Parametro(azienda).Testo(u" AND TIPO = "_qs).Parametro(LetteraTipoPrezziario(int(TipoTabella::Vaccinazione)));
    Money prezzoLetto;
    int ivaLetta = 0;
    if (!Leggi(db, listino, u"Prezzo delle vaccinazioni"_qs, errori, [&](const Riga &r) {
            prezzoLetto = r.Importo(u"PREZZO"_qs);
            ivaLetta = int(r.Intero(u"IVA"_qs));
        }))
        return false;

    // Inner joins, unlike the query of the visits: a vaccination counts only when its visit and
    // that visit's employee are found.
    ComandoSql c(u"SELECT VIS_VACCINAZIONI.COD_VIS, VIS_VACCINAZIONI.COD_VAC, VIS_VACCINAZIONI.DAT_VAC,"
                 " DIPENDENTI.COD_DIP, DIPENDENTI.NOM_DIP, VACCINI.DESCRIZ VACCINO FROM VIS_VACCINAZIONI"
                 " JOIN VISITE ON VISITE.COD_VIS = VIS_VACCINAZIONI.COD_VIS"
                 " AND VISITE.COD_AZI = VIS_VACCINAZIONI.COD_AZI"
                 " JOIN DIPENDENTI ON "_qs
                 + termini::StessoDipendente(u"DIPENDENTI"_qs, u"VISITE"_qs));
    c.Accoda(JoinVoce(u"VACCINI"_qs, u"VIS_VACCINAZIONI.COD_VAC"_qs, TipoTabella::Vaccinazione));
    ComandoSql condizione;
    termini::AggiungiCodice(condizione, u"VIS_VACCINAZIONI.COD_AZI"_qs, azienda);
    termini::AggiungiIntervallo(condizione, u"VIS_VACCINAZIONI.DAT_VAC"_qs, da, a);
    termini::AggiungiFlag(condizione, u"VIS_VACCINAZIONI.FATTUR"_qs, true);
    termini::AggiungiStatoFatturazione(condizione, statoFatturazione, u"VIS_VACCINAZIONI."_qs);
    AccodaAnd(condizione, ClausolaVisiteVisibili(VisibilitaUtenteCorrente()));
    c.Testo(u" WHERE "_qs).Accoda(condizione).Testo(u" ORDER BY VIS_VACCINAZIONI.DAT_VAC, DIPENDENTI.NOM_DIP"_qs);
    // Worked on a copy: the caller's list stays as it was when the query fails.
    QList<TRecInfoVaccinazioniFattura> tutte = vaccinazioni;
    if (!Leggi(db, c, u"Vaccinazioni da fatturare"_qs, errori, [&](const Riga &r) {
            TRecInfoVaccinazioniFattura v;
            v.codiceVisita = int(r.Intero(u"COD_VIS"_qs));
            v.codiceVaccinazione = int(r.Intero(u"COD_VAC"_qs));
            v.dataVaccinazione = r.Data(u"DAT_VAC"_qs);
            v.codiceDipendente = int(r.Intero(u"COD_DIP"_qs));
            v.dipendente = r.Testo(u"NOM_DIP"_qs);
            v.vaccinazione = r.Testo(u"VACCINO"_qs);
            v.chiave = v.dipendente;
            // One line per worker and day; two workers of one name stay two. The day's
            // other vaccinations go with its line, or the next invoice would bill them.
            const auto riga = std::find_if(tutte.begin(), tutte.end(), [&](const TRecInfoVaccinazioniFattura &x) {
                return x.codiceDipendente == v.codiceDipendente && x.dataVaccinazione == v.dataVaccinazione;
            });
            // The copy starts with the caller's rows, so a worker's day listed by an earlier call
            // is found too. Three vaccines given to one worker on one day make one row with two
            // entries in stessoGiorno.
            if (riga == tutte.end())
                tutte.append(v);
            else
                riga->stessoGiorno << VaccinazioneFatturata{v.codiceVisita, v.codiceVaccinazione, v.dataVaccinazione};
        }))
        return false;
    prezzo = prezzoLetto;
    iva = ivaLetta;
    vaccinazioni = tutte;
    return true;
}

// Adds the amount to the entry of the key or appends a new one, so the totals keep the order in
// which the keys first came: 22, 10 and 22 again leave two entries, "22" and "10".
void SommaPerChiave(QList<TotalePerChiave> &totali, int chiave, Money importo)
{
    const QString testo = QString::number(chiave);
    for (TotalePerChiave &t : totali) {
        if (t.chiave == testo) {
            t.importo += importo;
            return;
        }
    }
    totali.append({testo, importo});
}

namespace {

const std::array<const char16_t *, 10> kUnita = {u"",    u"uno", u"due",   u"tre",  u"quattro",
                                                 u"cinque", u"sei", u"sette", u"otto", u"nove"};
const std::array<const char16_t *, 10> kDecine = {u"",          u"dieci",    u"venti",    u"trenta",  u"quaranta",
                                                  u"cinquanta", u"sessanta", u"settanta", u"ottanta", u"novanta"};
// Counted from eleven: element 0 is 11 and element 8 is 19, hence the tu - 11 below. Ten itself
// comes from kDecine.
const std::array<const char16_t *, 9> kDieci = {u"undici",   u"dodici", u"tredici",     u"quattordici", u"quindici",
                                                u"sedici",   u"diciassette", u"diciotto", u"diciannove"};

bool SoloCifre(const QString &testo)
{
    // The empty text is refused explicitly, because all_of over no characters is true.
    return !testo.isEmpty() && std::all_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

// Spells one group of three digits. A shorter text is padded with zeros and a longer one keeps its
// last three characters. Both "000" and a text with other characters give an empty result, which
// NumeroInLettere takes as a group without words.
QString ConvertiTreCifre(const QString &treCifre)
{
    const QString cifre = treCifre.right(3).rightJustified(3, u'0');
    if (!SoloCifre(cifre))
        return {};
    const int h = cifre[0].digitValue(), t = cifre[1].digitValue(), u = cifre[2].digitValue();
    QString testo;
    if (h == 1)
        testo = u"cento"_qs;
    else if (h > 1)
        testo = QString::fromUtf16(kUnita[size_t(h)]) + u"cento"_qs;
    const int tu = t * 10 + u;
    // 11 to 19 have words of their own and end the number here: "115" gives tu 15, element 4,
    // "centoquindici".
    if (tu >= 11 && tu <= 19)
        return testo + QString::fromUtf16(kDieci[size_t(tu - 11)]);
    if (t != 0) {
        testo += QString::fromUtf16(kDecine[size_t(t)]);
        // The tens lose their final vowel before "uno" and "otto": 28 becomes "vent" + "otto",
        // while 23 stays "ventitre". Without a tens digit nothing is cut, so 108 is "centootto".
        if (u == 1 || u == 8)
            testo.chop(1);
    }
    return testo + QString::fromUtf16(kUnita[size_t(u)]);
}

QString NumeroInLettere(const QString &importo, bool decimaliInLettere)
{
    const QString testo = importo.trimmed();
    Money valore;
    if (!Money::Parse(testo, valore) || valore < Money())
        return {};
    // The separator in the text decides whether the cents are kept: with decimaliInLettere false,
    // "12" gives "dodici" and "12,00" gives "dodici/00".
    const bool conDecimali = testo.contains(u',') || testo.contains(u'.');
    return conDecimali ? NumeroInLettere(valore, decimaliInLettere)
                       : NumeroInLettere(valore, decimaliInLettere).section(u'/', 0, 0);
}

// Cuts the integer part into four groups of three digits, from billions down to units, and joins
// their words without blanks, then a slash and the cents. 1234,50 has the groups 000, 000, 001 and
// 234 and gives "milleduecentotrentaquattro/50", or "/cinquanta" at the end with
// decimaliInLettere. A negative amount gives an empty text.
QString NumeroInLettere(Money importo, bool decimaliInLettere)
{
    if (importo < Money())
        return {};
    // The cents are always the two digits of the amount: ",5" is fifty cents.
    const QString testo = importo.ToText(2);
    const qsizetype virgola = testo.indexOf(u',');
    const QString intero = testo.left(virgola);
    const QString decimali = testo.mid(virgola + 1);
    // Four groups hold twelve digits; a larger amount gives an empty text rather than a number cut
    // short.
    if (intero.size() > 12)
        return {};
    const QString cifre = intero.rightJustified(12, u'0');
    QString parole;
    const QString miliardi = ConvertiTreCifre(cifre.mid(0, 3));
    // A group of exactly one takes the singular with "un": "unmiliardo", but "duemiliardi". The
    // millions follow the same rule.
    if (!miliardi.isEmpty())
        parole += miliardi == u"uno"_qs ? u"unmiliardo"_qs : miliardi + u"miliardi"_qs;
    const QString milioni = ConvertiTreCifre(cifre.mid(3, 3));
    if (!milioni.isEmpty())
        parole += milioni == u"uno"_qs ? u"unmilione"_qs : milioni + u"milioni"_qs;
    const QString migliaia = cifre.mid(6, 3);
    // Exactly 001 is "mille" with no numeral before it; 002 gives "duemila" and 021 "ventunomila".
    if (migliaia == u"001"_qs)
        parole += u"mille"_qs;
    else if (migliaia != u"000"_qs)
        parole += ConvertiTreCifre(migliaia) + u"mila"_qs;
    parole += ConvertiTreCifre(cifre.mid(9, 3));
    // An amount below one has no words so far: 0,50 becomes "zero/50".
    if (parole.isEmpty())
        parole = u"zero"_qs;
    // For words the two cents digits are padded to a group, "50" to "050". Cents of 00 have no
    // word, so nothing follows the slash then.
    return parole + u'/' + (decimaliInLettere ? ConvertiTreCifre(decimali.rightJustified(3, u'0')) : decimali);
}

// The caller must tell three outcomes apart: the contact's code, 0 when the company has no row,
// and nullopt with errore set when the read failed. InserisciFattura stops on the last only.
std::optional<int> GetReferenteAzienda(int azienda, Database *db, QString &errore)
{
    ComandoSql c(u"SELECT COD_REF FROM AZIENDE WHERE COD_AZI = "_qs);
    c.Parametro(azienda);
    try {
        const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(c);
        return rs.ContaRighe() > 0 ? int(rs.valore(0, 0).toInt64()) : 0;
    } catch (const fb::Error &e) {
        qCWarning(registroReport).noquote() << "billing contact of company" << azienda << "not read:" << e.messaggio();
        errore = MessaggioTabellaNonLetta(u"AZIENDE"_qs, e.messaggio());
        return std::nullopt;
    }
}

namespace {

// Runs one write of the unit of work; its failure leaves the unit usable for the
// remaining items (the caller gives the whole up afterwards).
bool Scrivi(Database *db, const ComandoSql &comando, QString &errore)
{
    // The exception ends here as false with its text, so a loop over many items can go on to the
    // next one.
    try {
        OpzioniScrittura o;
        o.tolleranza = OpzioniScrittura::Tolleranza::Tutte;
        (void)db->Esegui(comando, o);
        return true;
    } catch (const fb::Error &e) {
        qCWarning(registroReport).noquote() << "invoice write failed:" << comando.Letterale() << e.messaggio();
        errore = e.messaggio();
        return false;
    }
}

} // namespace

// Writes the invoice row with the company's billing contact, in a unit of work of its own.
// RegistraFattura calls it inside another unit and passes the same database, so that this row and
// the later steps belong to one registration.
bool InserisciFattura(int azienda, int anno, const QString &numero, Money importo, const QDate &dataFattura,
                      QStringList &errori, Database *db)
{
    Database *d = DatabaseOPredefinito(db);
    UnitOfWork unita(d);
    // An invoice without the contact it should carry is not written.
    QString errore;
    const std::optional<int> referente = GetReferenteAzienda(azienda, d, errore);
    if (!referente) {
        errori << u"Errore nell' inserimento dati fattura : "_qs + errore;
        unita.Rollback();
        return false;
    }
    records::TR_Azi_Fattura fattura(tstrInsert, d);
    fattura.SetCOD_AZI(azienda);
    fattura.SetNUM_FAT(numero);
    fattura.SetANN_FAT(anno);
    fattura.SetDAT_FAT(dataFattura);
    fattura.SetIMP_FAT(importo);
    fattura.SetCOD_REF(*referente);
    fattura.SetSTATO(1);
    // The commit is tried only after the row was saved. The reason comes from the record when it
    // has one, otherwise from the unit, as when the save worked and the commit failed.
    if (!SalvaRecord(&fattura, false, false) || !unita.Commit()) {
        const QString motivo = fattura.GetUltimoErrore().isEmpty() ? unita.Errore() : fattura.GetUltimoErrore();
        errori << u"Errore nell' inserimento dati fattura : "_qs + motivo;
        unita.Rollback();
        return false;
    }
    return true;
}

// Finds the row by number and year without the company. This relies on the pair being unique over
// all companies, which RegistraFattura checks before it inserts.
bool ImpostaDettagliFattura(int anno, const QString &numero, QStringList &errori, Database *db)
{
    Database *d = DatabaseOPredefinito(db);
    UnitOfWork unita(d);
    ComandoSql c(u"UPDATE AZ_FATT SET DETTAGLI = 'S' WHERE NUM_FAT = "_qs);
    c.Parametro(numero).Testo(u" AND ANN_FAT = "_qs).Parametro(anno);
    QString errore;
    if (!Scrivi(d, c, errore) || !unita.Commit()) {
        errori << u"Il flag dettagli fattura non è stato aggiornato : "_qs + (errore.isEmpty() ? unita.Errore() : errore);
        unita.Rollback();
        return false;
    }
    return true;
}

// Writes the invoice's number and year on the billed rows, each found by the company plus the key
// of its kind. It goes through all items even after a failure, so errori names each one that
// failed, and only then gives the unit up. With nothing to mark it succeeds without opening a
// unit.
bool MarcaElementiFatturati(int azienda, int anno, const QString &numero, QStringList &errori,
                            const QList<QDate> &sopralluoghi, const QList<ServizioFatturato> &servizi,
                            const QList<VaccinazioneFatturata> &vaccinazioni, const QList<int> &visite, Database *db)
{
    if (sopralluoghi.isEmpty() && servizi.isEmpty() && vaccinazioni.isEmpty() && visite.isEmpty())
        return true;
    Database *d = DatabaseOPredefinito(db);
    UnitOfWork unita(d);
    bool ok = true;
    // One statement serves the four tables: dove carries the row's key and voce is the text listed
    // when the write fails. ok only goes from true to false, so a later success cannot hide an
    // earlier failure.
    const auto marca = [&](const QString &tabella, const ComandoSql &dove, const QString &voce) {
        ComandoSql c(u"UPDATE "_qs + tabella + u" SET NUM_FAT = "_qs);
        c.Parametro(numero).Testo(u", ANN_FAT = "_qs).Parametro(anno).Testo(u" WHERE "_qs).Accoda(dove);
        QString errore;
        if (!Scrivi(d, c, errore)) {
            errori << voce;
            ok = false;
        }
    };
    // A visit's key is its code and company: an import can bring one code into two companies.
    for (const int visita : visite) {
        ComandoSql dove(u"COD_AZI = "_qs);
        dove.Parametro(azienda).Testo(u" AND COD_VIS = "_qs).Parametro(visita);
        marca(u"VISITE"_qs, dove, u"Visita con codice "_qs + QString::number(visita));
    }
    // The vaccine code and date are part of the key because one visit can hold several
    // vaccinations.
    for (const VaccinazioneFatturata &v : vaccinazioni) {
        ComandoSql dove(u"COD_AZI = "_qs);
        dove.Parametro(azienda).Testo(u" AND COD_VIS = "_qs).Parametro(v.codiceVisita);
        dove.Testo(u" AND COD_VAC = "_qs).Parametro(v.codiceVaccinazione);
        dove.Testo(u" AND DAT_VAC = "_qs).Parametro(v.data);
        marca(u"VIS_VACCINAZIONI"_qs, dove,
              u"Vaccinazione con codice visita "_qs + QString::number(v.codiceVisita) + u" e codice vaccinazione "_qs
                  + QString::number(v.codiceVaccinazione));
    }
    for (const ServizioFatturato &s : servizi) {
        ComandoSql dove(u"COD_AZI = "_qs);
        dove.Parametro(azienda).Testo(u" AND COD_SER = "_qs).Parametro(s.codiceServizio);
        dove.Testo(u" AND DAT_SER = "_qs).Parametro(s.data);
        marca(u"AZ_SERVIZI"_qs, dove,
              u"Servizio con codice "_qs + QString::number(s.codiceServizio) + u" e data "_qs + DataTesto(s.data));
    }
    for (const QDate &data : sopralluoghi) {
        ComandoSql dove(u"COD_AZI = "_qs);
        dove.Parametro(azienda).Testo(u" AND DAT_SOP = "_qs).Parametro(data);
        marca(u"AZ_SOPRALLUOGHI"_qs, dove, u"Sopralluogo con data "_qs + DataTesto(data));
    }
    // All or nothing: one failed item gives the whole invoice up.
    if (!ok || !unita.Commit()) {
        // Failed items have already been listed by marca; the unit's reason is added only when the
        // commit itself failed.
        if (ok)
            errori << unita.Errore();
        unita.Rollback();
        return false;
    }
    return true;
}

// Accepts number and year above zero and gives the number back without blanks and leading zeros: "
// 007 " becomes "7". The search for an existing invoice takes the number as text, so each number
// needs one spelling. On a refusal the outputs are left alone.
bool NormalizzaNumeroFattura(const QString &numero, const QString &anno, QString &numeroNormalizzato, int &annoNumero)
{
    // Nine digits fit in an int whatever they are, so the conversions below cannot overflow.
    static const QRegularExpression intero(u"^\\d{1,9}$"_qs);
    const QString n = numero.trimmed(), a = anno.trimmed();
    if (!intero.match(n).hasMatch() || !intero.match(a).hasMatch() || n.toInt() <= 0 || a.toInt() <= 0)
        return false;
    numeroNormalizzato = QString::number(n.toInt());
    annoNumero = a.toInt();
    return true;
}

QString MessaggioFatturaEsistente(const QString &azienda)
{
    return u"Attenzione!!! Problemi riscontrati: \r\nEsistono già fatture con questo numero ed anno per l'azienda : "_qs
        + azienda;
}

// The result says only whether the read worked; azienda tells what was found: null for no invoice,
// a non-null name for an existing one. The search covers all companies, and among several matches
// the lowest company code gives the name.
bool CercaFatturaConNumero(const QString &numero, int anno, QString &azienda, QStringList &errori, Database *db)
{
    ComandoSql c(u"SELECT AZIENDE.NOM_AZI FROM AZ_FATT LEFT OUTER JOIN AZIENDE ON AZIENDE.COD_AZI = AZ_FATT.COD_AZI"
                 " WHERE AZ_FATT.NUM_FAT = "_qs);
    c.Parametro(numero).Testo(u" AND AZ_FATT.ANN_FAT = "_qs).Parametro(anno).Testo(u" ORDER BY AZ_FATT.COD_AZI"_qs);
    QString trovata;
    bool esiste = false;
    if (!Leggi(db, c, u"Fatture con lo stesso numero"_qs, errori, [&](const Riga &r) {
            if (!esiste)
                trovata = r.Testo(u"NOM_AZI"_qs);
            esiste = true;
        }))
        return false;
    azienda = esiste ? trovata : QString();
    // An invoice whose company name is missing must still count as found, and RegistraFattura
    // tells by isNull, so a null name is replaced by a non-null text.
    if (esiste && azienda.isNull())
        azienda = u""_qs;
    return true;
}

// Appends the keys of the loaded rows to the invoice's lists without clearing them, so a second
// call with the same rows would list them twice.
void ImpostaElementiFatturati(FatturaDaRegistrare &fattura, const QList<TRecInfoVisiteFattura> &visite,
                              const QList<SopralluogoFattura> &sopralluoghi, const QList<ServizioFattura> &servizi,
                              const QList<TRecInfoVaccinazioniFattura> &vaccinazioni)
{
    for (const TRecInfoVisiteFattura &v : visite)
        fattura.visite << v.codiceVisita;
    for (const SopralluogoFattura &sp : sopralluoghi)
        fattura.sopralluoghi << sp.data;
    for (const ServizioFattura &sv : servizi)
        fattura.servizi << ServizioFatturato{sv.codiceServizio, sv.data};
    for (const TRecInfoVaccinazioniFattura &v : vaccinazioni) {
        fattura.vaccinazioni << VaccinazioneFatturata{v.codiceVisita, v.codiceVaccinazione, v.dataVaccinazione};
        // A worker's day with three vaccines gives three keys: the row's own and the two gathered
        // in stessoGiorno.
        fattura.vaccinazioni << v.stessoGiorno;
    }
}

// Registers an invoice in full or not at all. Number and document are checked before the unit of
// work opens; inside it each step runs only if the one before succeeded, and the commit comes
// last. A step that fails adds a single message to errori, made of its heading and the details
// collected in passo.
bool RegistraFattura(const FatturaDaRegistrare &f, QStringList &errori, Database *db,
                     records::TR_Personalizzazioni *impostazioni)
{
    QString numero;
    int anno = 0;
    if (!NormalizzaNumeroFattura(f.numero, QString::number(f.anno), numero, anno)) {
        errori << MessaggioNumeroFatturaNonValido;
        return false;
    }
    // The document must already exist as a file; a folder or a missing path stops the registration
    // before any write.
    if (f.documento.isEmpty() || !QFileInfo(f.documento).isFile()) {
        errori << u"Fattura non registrata: documento della fattura non trovato ("_qs + f.documento + u')';
        return false;
    }
    Database *d = DatabaseOPredefinito(db);
    // Holds the settings record when the caller passes none. It is declared at function level so
    // that impostazioni stays valid through the unit below.
    std::optional<records::TR_Personalizzazioni> propria;
    if (!impostazioni)
        impostazioni = &propria.emplace(tstrUpdate, d);
    QStringList passo;
    // Tells a refused insert from a later failure; only the first calls for the second search at
    // the end.
    bool inserita = false;
    {
        UnitOfWork unita(d);
        QString azienda;
        if (!CercaFatturaConNumero(numero, anno, azienda, errori, d)) {
            unita.Rollback();
            return false;
        }
        if (!azienda.isNull()) {
            errori << MessaggioFatturaEsistente(azienda);
            unita.Rollback();
            return false;
        }
        QString motivo;
        if (!InserisciFattura(f.azienda, anno, numero, f.importo, f.data, passo, d)) {
            motivo = u"Errori occorsi durante l'inserimento della fattura nell'azienda : \r\n"_qs;
        } else {
            inserita = true;
            // The chain stops at the first failure, so the invoice counter advances only after the
            // marks and the flag were written. A failed commit leaves motivo empty and puts its
            // reason into passo.
            if (!MarcaElementiFatturati(f.azienda, anno, numero, passo, f.sopralluoghi, f.servizi, f.vaccinazioni,
                                        f.visite, d))
                motivo = u"Errori occorsi nell'aggiornamento degli elementi che compongono la fattura: "_qs;
            else if (!ImpostaDettagliFattura(anno, numero, passo, d))
                motivo = u"Errori occorsi nell'aggiornamento del flag dettagli fattura: "_qs;
            else if (!impostazioni->IncrementaNUM_FAT())
                motivo = u"Errore nell' aggiornamento del numero di fattura in Personalizzazioni : "_qs
                    + impostazioni->GetUltimoErrore();
            else if (unita.Commit())
                return true;
            else
                passo << unita.Errore();
        }
        errori << motivo + passo.join(u"\r\n"_qs);
        unita.Rollback();
    }
    // The row may have been refused by the unique key: another workstation registered
    // the number meanwhile, committed now that this one has waited for it.
    if (!inserita) {
        // A failure of this second search is not reported and the first message stays. When the
        // number is found, the message about the existing invoice replaces the one just added.
        QStringList ignorati;
        QString azienda;
        if (CercaFatturaConNumero(numero, anno, azienda, ignorati, d) && !azienda.isNull())
            errori.last() = MessaggioFatturaEsistente(azienda);
    }
    return false;
}

// Draws the next value of the generator; a value drawn and then not used leaves a gap in the
// sequence. On nullopt errore holds the reason, whether the read failed or gave no row.
std::optional<qint64> ProssimoProgressivoInvio(QString &errore, Database *db)
{
    // A generator's step is never undone: outside the registration, so that no
    // workstation ever gets a value another had.
    try {
        const fb::ResultSet rs =
            DatabaseOPredefinito(db)->Seleziona(ComandoSql(u"SELECT GEN_ID(GEN_PROG_INVIO_FE, 1) FROM RDB$DATABASE"_qs));
        if (rs.ContaRighe() > 0)
            return rs.valore(0, 0).toInt64();
        errore = u"Progressivo di invio della fattura elettronica non letto."_qs;
    } catch (const fb::Error &e) {
        qCWarning(registroReport).noquote() << "electronic-invoice progressive not read:" << e.messaggio();
        errore = u"Progressivo di invio della fattura elettronica non letto: "_qs + e.messaggio();
    }
    return std::nullopt;
}

QString TestoProgressivoInvio(qint64 progressivo)
{
    // Led by a letter, the names never meet those of the five digits used before.
    constexpr qint64 kPrimo = 10LL * 36 * 36 * 36 * 36;
    // The offset 10 * 36^4 = 16796160 is A0000 in base 36, so 1 gives A0001 and 36 gives A0010.
    // The text keeps five characters up to 43670015, which gives ZZZZZ.
    return QString::number(progressivo + kPrimo, 36).toUpper();
}

} // namespace vorkan::services::reports
