/*
 * Holds the sites of a company: their column table, descriptions, lookups by name or code, and the
 * checks made before a site is renamed or deleted. Questions about one site go straight to the
 * database through a shared single-value query, while the list class loads whole records and
 * searches them in memory. A load that gives false can mean either no rows or a failed read, and
 * the checks tell the two apart before they answer. Codes are meaningful only together with their
 * company, so most lookups take both.
 */
#include "records/company/stabilimento.h"

#include "core/base/date.h"
#include "records/company/numerodipendenti.h"
#include "records/company/registro.h"
#include "records/company/reparto.h"
#include "records/company/sopralluogo.h"

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Azi_Stabilimento> &TR_Azi_Stabilimento::Colonne()
{
    using T = TabellaColonne<TR_Azi_Stabilimento>;
    // Xml names the child element of a column and Confronto the line logged when an import changes
    // it. COD_STA has no such line, and COD_AZI has neither, so the company must be set by whoever
    // reads the element.
    static const T colonne = {
        T::Intero("COD_STA", &TR_Azi_Stabilimento::m_COD_STA).Numerata().Xml("codice"),
        T::Testo("DES_STA", &TR_Azi_Stabilimento::m_DES_STA, 50)
            .Xml("desStab")
            .Confronto("Stabilimento - Descrizione modificata"),
        T::Testo("COM_STA", &TR_Azi_Stabilimento::m_COM_STA, 60)
            .Xml("comStab")
            .Confronto("Stabilimento - Comune modificato"),
        T::Testo("PRO_STA", &TR_Azi_Stabilimento::m_PRO_STA, 2)
            .Xml("proStab")
            .Confronto("Stabilimento - Provincia modificata"),
        T::Testo("CAP_STA", &TR_Azi_Stabilimento::m_CAP_STA, 5).Xml("capStab").Confronto("Stabilimento - CAP modificato"),
        T::Testo("IND_STA", &TR_Azi_Stabilimento::m_IND_STA, 40)
            .Xml("indStab")
            .Confronto("Stabilimento - Indirizzo modificato"),
        T::Testo("TEL_STA", &TR_Azi_Stabilimento::m_TEL_STA, 12)
            .Xml("telStab")
            .Confronto("Stabilimento - Telefono modificato"),
        T::Intero("COD_AZI", &TR_Azi_Stabilimento::m_COD_AZI),
    };
    return colonne;
}

TR_Azi_Stabilimento::TR_Azi_Stabilimento(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    SetGeneratore(u"GEN_AZ_STABILIMENTI"_qs);
    DichiaraChiavi();
}

void TR_Azi_Stabilimento::SetCOD_STA(int v)
{
    // Field and key line are set together. Assigning the field alone would leave the key line on
    // the previous site.
    m_COD_STA = v;
    ImpostaChiaviDaColonne();
}

QString TR_Azi_Stabilimento::GetDescrizioneCompleta() const
{
    // The separators are fixed, so empty fields leave them standing: "Sede", "Roma", "RM" and "Via
    // Po" give "Sede - Roma (RM) Via Po", and a record without texts gives just the dash and the
    // brackets.
    return m_DES_STA + u" - "_qs + m_COM_STA + u" "_qs + u"("_qs + m_PRO_STA + u") "_qs + m_IND_STA;
}

QString TR_Azi_Stabilimento::GetDescrizioneAbbreviata() const
{
    QString risultato;
    QString pezzo;
    int contatore = 1;
    const qsizetype n = m_DES_STA.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = m_DES_STA.at(i);
        // contatore is the position within the current word, starting at 1, so characters from the
        // fifth on are dropped. The closing blank counts as well: it is the fourth character of
        // "VIA " and is kept, but the fifth after "SEDE" and is dropped.
        if (contatore <= 4)
            pezzo += c;
        ++contatore;
        // A word ends at a blank or at the last character; without the second test the final word
        // would be lost. "VIA PO" becomes " VIA  PO", with two blanks in the middle: the one kept
        // from "VIA " and the one put before each piece.
        if (c == u' ' || i == n - 1) {
            risultato += u' ' + pezzo;
            pezzo.clear();
            contatore = 1;
        }
    }
    return risultato;
}

bool TR_Azi_Stabilimento::IsDescrizioneUnica(int codiceAzienda, const QString &nome, int codiceStabilimento,
                                             Database *db)
{
    TFiltroAziendaStabilimento filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetDES_STA(nome);
    TRL_Azi_Stabilimento lista(db);
    // No rows also ends up here and means the name is free, so the result is true; only a real
    // read failure turns it into false.
    if (!lista.Carica(filtro, false))
        return !CaricamentoFallito(lista, "sites of a company");
    for (int i = 0; i < lista.Conta(); ++i) {
        // The site being edited may keep its own name. For a new site with code 0, a stored site
        // of that name makes the answer false.
        if (lista.Elemento(i)->GetCOD_STA() != codiceStabilimento)
            return false;
    }
    return true;
}

// Runs all three checks even when the first already finds something, so the user sees every reason
// at once. The result is taken from the whole list, so riferimenti has to be empty on entry.
bool TR_Azi_Stabilimento::IsEliminabile(int codiceAzienda, int codiceStabilimento, QStringList &riferimenti,
                                        Database *db)
{
    // Site codes are unique only per company: the main site has the company's own code.
    TFiltroAziendaSopralluogo filtroSopralluoghi;
    filtroSopralluoghi.SetCOD_AZI(codiceAzienda);
    filtroSopralluoghi.SetCOD_STA(codiceStabilimento);
    TRL_Azi_Sopralluogo sopralluoghi(db);
    if (sopralluoghi.Carica(filtroSopralluoghi, false)) {
        for (int i = 0; i < sopralluoghi.Conta(); ++i)
            riferimenti.append(u"Data sopralluogo "_qs
                               + FormattaData(u"dd/mm/yyyy"_qs, false, sopralluoghi.Elemento(i)->GetDAT_SOP()));
    } else if (CaricamentoFallito(sopralluoghi, "inspections of a site")) {
        // The error text goes into the same list as the references, which makes the final test
        // refuse the deletion. A load that merely found nothing adds no line.
        riferimenti.append(sopralluoghi.GetUltimoErrore());
    }
    TFiltroReparto filtroReparti;
    filtroReparti.SetCOD_AZI(codiceAzienda);
    // Departments are loaded for the whole company and matched to the site in the loop; the head
    // counts below work the same way.
    TRL_Reparto reparti(db);
    if (reparti.Carica(filtroReparti, false)) {
        for (int i = 0; i < reparti.Conta(); ++i) {
            if (reparti.Elemento(i)->GetCOD_STA() == codiceStabilimento)
                riferimenti.append(u"Reparto "_qs + reparti.Elemento(i)->GetDES_REP());
        }
    } else if (CaricamentoFallito(reparti, "departments of a company")) {
        riferimenti.append(reparti.GetUltimoErrore());
    }
    TFiltroAzienda filtroAzienda;
    filtroAzienda.SetCodice(codiceAzienda);
    TRL_Azi_Nr_Dip numeri(db);
    if (numeri.CaricaPerAzienda(filtroAzienda, false)) {
        for (int i = 0; i < numeri.Conta(); ++i) {
            if (numeri.Elemento(i)->GetCOD_STAB() == codiceStabilimento)
                riferimenti.append(u"Numero dipendenti anno "_qs + QString::number(numeri.Elemento(i)->GetANNO()));
        }
    } else if (CaricamentoFallito(numeri, "head counts of a company")) {
        riferimenti.append(numeri.GetUltimoErrore());
    }
    return riferimenti.isEmpty();
}

namespace {

// The one value the query gives for the company's site; nothing when no single site
// matches, and when the read fails (logged, and the record's last error when given).
std::optional<Valore> ValoreStabilimento(const ComandoSql &comando, Database *db, TMyRecord *record)
{
    try {
        // A statement the database keeps prepared: importers look up one site per row.
        const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(comando);
        // Two sites with the same name count as no answer, so an import does not attach data to an
        // arbitrary one of them.
        if (rs.ContaRighe() == 1)
            return rs.valore(0, 0);
    } catch (const fb::Error &e) {
        qCWarning(registroAziende).noquote() << "site not read:" << e.messaggio();
        if (record)
            record->SetUltimoErrore(e.messaggio());
    }
    return std::nullopt;
}

} // namespace

int CodiceStabilimento(int codiceAzienda, const QString &nome, Database *db, TMyRecord *record)
{
    // An empty name would be no criterion: every site of the company.
    if (codiceAzienda == 0 || nome.isEmpty())
        return 0;
    const std::optional<Valore> codice = ValoreStabilimento(
        ComandoSql(u"SELECT COD_STA FROM AZ_STABILIMENTI WHERE COD_AZI = "_qs)
            .Parametro(codiceAzienda)
            .Testo(u" AND DES_STA = "_qs)
            .Parametro(nome),
        db, record);
    // 0 stands for an empty name, no match, several matches and a failed read alike. A caller that
    // must recognise the failure passes a record and looks at its last error.
    return codice ? codice->toInt() : 0;
}

QString NomeStabilimento(int codiceAzienda, int codiceStabilimento, Database *db, TMyRecord *record)
{
    // Code 0 means no site, so the answer is empty without a query.
    if (codiceStabilimento == 0)
        return {};
    const std::optional<Valore> nome = ValoreStabilimento(
        ComandoSql(u"SELECT DES_STA FROM AZ_STABILIMENTI WHERE COD_AZI = "_qs)
            .Parametro(codiceAzienda)
            .Testo(u" AND COD_STA = "_qs)
            .Parametro(codiceStabilimento),
        db, record);
    return nome ? nome->toString() : QString();
}

bool TRL_Azi_Stabilimento::Carica(const TFiltroAziendaStabilimento &filtro, bool unico)
{
    // An error left by an earlier load would otherwise look like one of this load, since callers
    // read it after a false result.
    SetUltimoErrore({});
    return CaricaRecord<TR_Azi_Stabilimento>(
        GeneraSelect(QString::fromUtf16(TR_Azi_Stabilimento::Tabella), CondizioneFiltro(filtro), u"DES_STA"_qs), unico);
}

bool TRL_Azi_Stabilimento::CaricaPerAzienda(const TFiltroAzienda &filtro, bool unico)
{
    TFiltroAziendaStabilimento perAzienda;
    perAzienda.SetCOD_AZI(filtro.GetCodice());
    return Carica(perAzienda, unico);
}

TR_Azi_Stabilimento *TRL_Azi_Stabilimento::Cerca(const TFiltroAziendaStabilimento &filtro) const
{
    // Matches company and name, not the site code, and case counts. When several loaded sites
    // share the name, the first in list order wins.
    for (int i = 0; i < Conta(); ++i) {
        TR_Azi_Stabilimento *s = Elemento(i);
        if (s->GetCOD_AZI() == filtro.GetCOD_AZI() && s->GetDES_STA() == filtro.GetDES_STA())
            return s;
    }
    return nullptr;
}

} // namespace vorkan::records
