#include "records/company/stampeopzioni.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_sicure.h"
#include "core/base/cp1252.h"
#include "core/base/date.h"
#include "core/base/notificatore.h"
#include "core/db/database.h"
#include "core/files/documentoxml.h"
#include "records/company/registro.h"

#include <QRegularExpression>

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

namespace {

const char *const kNuovoDocumento = R"(<?xml version="1.0" encoding="iso-8859-1"?><stampa></stampa>)";

const std::array<const char16_t *, 5> kChiaviBase = {u"logo", u"firma", u"comune_emissione_dottore",
                                                     u"risparmio_inchiostro_no_grassetto", u"salva_documento"};

// An element holding exactly one text node: the only kind a key is read from or written to.
bool ElementoSemplice(const pugi::xml_node &n)
{
    if (n.type() != pugi::node_element)
        return false;
    const pugi::xml_node figlio = n.first_child();
    return figlio && !figlio.next_sibling()
        && (figlio.type() == pugi::node_pcdata || figlio.type() == pugi::node_cdata);
}

pugi::xml_node CercaChiave(pugi::xml_document &doc, const QByteArray &chiave)
{
    for (pugi::xml_node n : doc.document_element().children())
        if (ElementoSemplice(n) && chiave == n.name())
            return n;
    return {};
}

// Dates of the option texts: the Italian short form whatever the locale, as the stored
// texts of every release have them, no date as day 0 (30/12/1899); ISO is read too.
const QString kFormatoData = u"dd/MM/yyyy"_qs;

QDate LeggiData(const QString &testo)
{
    const QString t = testo.trimmed();
    QDate d = QDate::fromString(t, u"d/M/yyyy"_qs);
    if (!d.isValid())
        d = QDate::fromString(t, Qt::ISODate);
    return IsDataZero(d) ? QDate() : d;
}

// The encoding a stored text declares, lower case; empty without a declaration.
QString CodificaDichiarata(const QByteArray &testo)
{
    static const QRegularExpression codifica(uR"(^<\?xml[^?]*\sencoding\s*=\s*["']([^"']*)["'])"_qs);
    const QRegularExpressionMatch m = codifica.match(QString::fromLatin1(testo.left(testo.indexOf("?>"))));
    return m.hasMatch() ? m.captured(1).trimmed().toLower() : QString();
}

// The stored bytes as text, by their own declaration: the older program's texts declare
// iso-8859-1 but hold the bytes of Windows code page 1252 (the euro sign, curly quotes),
// so they are decoded as that; every other text is UTF-8.
QString TestoDaByte(const QByteArray &testo)
{
    const QString codifica = CodificaDichiarata(testo);
    if (codifica == u"iso-8859-1"_qs || codifica == u"windows-1252"_qs)
        return DecodificaCp1252(testo);
    return QString::fromUtf8(testo);
}

ComandoSql SelezionaSet(const QString &nome)
{
    ComandoSql select(u"SELECT * FROM STAMPE_OPZIONI WHERE NOME = "_qs);
    select.Parametro(nome);
    return select;
}

} // namespace

const TabellaColonne<TR_Stampe_Opzioni> &TR_Stampe_Opzioni::Colonne()
{
    using T = TabellaColonne<TR_Stampe_Opzioni>;
    static const T colonne = {
        T::Testo("NOME", &TR_Stampe_Opzioni::m_nome).Chiave(),
        // A plain blob, which the server never converts: written as the UTF-8 bytes the
        // text declares, so that a WIN1252 connection does not re-encode it, and read by
        // the declaration of the bytes stored.
        T::Testo("OPZIONI", &TR_Stampe_Opzioni::m_opzioni)
            .Conversione([](const TR_Stampe_Opzioni &r) { return Valore(r.m_opzioni.toUtf8()); },
                         [](TR_Stampe_Opzioni &r, const Valore &v) {
                             r.m_opzioni = v.tipo() == Valore::Tipo::Binario ? TestoDaByte(v.toBytes()) : v.toString();
                         }),
    };
    return colonne;
}

TR_Stampe_Opzioni::TR_Stampe_Opzioni(Database *db)
    : RecordConColonne(tstrInsert, db)
    , m_documento(std::make_unique<pugi::xml_document>())
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

TR_Stampe_Opzioni::~TR_Stampe_Opzioni() = default;

bool TR_Stampe_Opzioni::DocumentoVuoto() const { return !m_documento->first_child(); }

bool TR_Stampe_Opzioni::CaricaDocumento(const QString &testo)
{
    // In memory the text is already decoded (by its declaration, when it was read), so
    // it is parsed as the UTF-8 it becomes here whatever it declares.
    const QByteArray utf8 = testo.toUtf8();
    if (m_documento->load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default | pugi::parse_declaration,
                                 pugi::encoding_utf8))
        return true;
    // The parser keeps what it read before the fault: no key may be read from that.
    m_documento->reset();
    return false;
}

QString TR_Stampe_Opzioni::TestoDocumento()
{
    // The text goes out as UTF-8 and says so, also when it was loaded from an older
    // text declaring iso-8859-1.
    pugi::xml_node dichiarazione = m_documento->first_child();
    if (dichiarazione.type() != pugi::node_declaration) {
        dichiarazione = m_documento->prepend_child(pugi::node_declaration);
        (void)dichiarazione.append_attribute("version").set_value("1.0");
    }
    pugi::xml_attribute codifica = dichiarazione.attribute("encoding");
    if (!codifica)
        codifica = dichiarazione.insert_attribute_after("encoding", dichiarazione.attribute("version"));
    if (!codifica)
        codifica = dichiarazione.append_attribute("encoding");
    (void)codifica.set_value("UTF-8");
    return QString::fromUtf8(SerializzaXml(*m_documento, "", pugi::format_raw | pugi::format_no_declaration));
}

QString TR_Stampe_Opzioni::LeggiValore(const QString &chiave)
{
    if (DocumentoVuoto())
        return {};
    CaricaDocumento(m_opzioni);
    const pugi::xml_node n = CercaChiave(*m_documento, chiave.toUtf8());
    return n ? TestoNodoXml(n.first_child()) : QString();
}

void TR_Stampe_Opzioni::ScriviValore(const QString &chiave, const QString &valore)
{
    if (DocumentoVuoto())
        CaricaDocumento(QString::fromUtf8(kNuovoDocumento));
    const QByteArray nome = chiave.toUtf8();
    pugi::xml_node n = CercaChiave(*m_documento, nome);
    if (!n) {
        pugi::xml_node radice = m_documento->document_element();
        if (!radice)
            return;
        n = radice.append_child(nome.constData());
        n.append_child(pugi::node_pcdata);
    }
    (void)n.first_child().set_value(valore.toUtf8().constData());
}

void TR_Stampe_Opzioni::AggiungiVuoto(const QString &chiave)
{
    pugi::xml_node radice = m_documento->document_element();
    if (radice)
        (void)radice.append_child(chiave.toUtf8().constData());
}

void TR_Stampe_Opzioni::Opzione(const char16_t *chiave, bool &valore)
{
    m_registrate.push_back({QString::fromUtf16(chiave), &valore});
}

void TR_Stampe_Opzioni::Opzione(const char16_t *chiave, int &valore)
{
    m_registrate.push_back({QString::fromUtf16(chiave), &valore});
}

void TR_Stampe_Opzioni::Opzione(const char16_t *chiave, QDate &valore)
{
    m_registrate.push_back({QString::fromUtf16(chiave), &valore});
}

void TR_Stampe_Opzioni::Opzione(const char16_t *chiave, QString &valore)
{
    m_registrate.push_back({QString::fromUtf16(chiave), &valore});
}

void TR_Stampe_Opzioni::Opzione(const char16_t *chiave, TriStato valore)
{
    m_registrate.push_back({QString::fromUtf16(chiave), valore});
}

void TR_Stampe_Opzioni::LeggiOpzioni()
{
    bool *const flag[] = {&m_logo, &m_firma, &m_comuneEmissioneDottore, &m_risparmioInchiostro, &m_salvaDocumento};
    if (m_opzioni.isEmpty()) {
        CaricaDocumento(QString::fromUtf8(kNuovoDocumento));
        for (const char16_t *c : kChiaviBase)
            AggiungiVuoto(QString::fromUtf16(c));
        for (const OpzioneRegistrata &o : m_registrate)
            AggiungiVuoto(o.chiave);
        return;
    }
    CaricaDocumento(m_opzioni);
    for (size_t i = 0; i < kChiaviBase.size(); ++i)
        *flag[i] = LeggiValore(QString::fromUtf16(kChiaviBase[i])) == u"S"_qs;
    for (const OpzioneRegistrata &o : m_registrate) {
        const QString testo = LeggiValore(o.chiave);
        std::visit(
            [&](auto v) {
                using V = decltype(v);
                if constexpr (std::is_same_v<V, bool *>)
                    *v = testo == u"S"_qs;
                else if constexpr (std::is_same_v<V, int *>)
                    *v = ConvertiStringaIntero(testo);
                else if constexpr (std::is_same_v<V, QDate *>)
                    *v = LeggiData(testo);
                else if constexpr (std::is_same_v<V, QString *>)
                    *v = testo;
                else
                    *v.valore = ConvertiSNInTriStato(testo);
            },
            o.valore);
    }
}

void TR_Stampe_Opzioni::ScriviOpzioni()
{
    for (const OpzioneRegistrata &o : m_registrate) {
        const QString testo = std::visit(
            [](auto v) -> QString {
                using V = decltype(v);
                if constexpr (std::is_same_v<V, bool *>)
                    return *v ? u"S"_qs : u"N"_qs;
                else if constexpr (std::is_same_v<V, int *>)
                    return QString::number(*v);
                else if constexpr (std::is_same_v<V, QDate *>)
                    return (IsDataZero(*v) ? DataZero() : *v).toString(kFormatoData);
                else if constexpr (std::is_same_v<V, QString *>)
                    return *v;
                else
                    return ConvertiTriStatoInSN(*v.valore);
            },
            o.valore);
        ScriviValore(o.chiave, testo);
    }
    const bool flag[] = {m_logo, m_firma, m_comuneEmissioneDottore, m_risparmioInchiostro, m_salvaDocumento};
    for (size_t i = 0; i < kChiaviBase.size(); ++i)
        ScriviValore(QString::fromUtf16(kChiaviBase[i]), flag[i] ? u"S"_qs : u"N"_qs);
    m_opzioni = TestoDocumento();
}

bool TR_Stampe_Opzioni::Carica()
{
    SetUltimoErrore({});
    m_letturaFallita = false;
    bool trovato = false;
    try {
        const fb::ResultSet rs = GetDatabase()->Seleziona(SelezionaSet(m_nome));
        if (rs.ContaRighe() == 1) {
            LeggiRiga(Riga(&rs, 0));
            SetStato(tstrUpdate);
            trovato = true;
        }
    } catch (const fb::Error &e) {
        // The values keep their defaults, as for a set never stored.
        qCWarning(registroAziende).noquote() << "options" << m_nome << "not read:" << e.messaggio();
        SetUltimoErrore(e.messaggio());
        m_letturaFallita = true;
    }
    if (trovato && !m_opzioni.isEmpty() && !CaricaDocumento(m_opzioni)) {
        // A damaged text counts as none: the defaults are used, and the next Salva
        // replaces it in its row.
        const QString messaggio = u"Opzioni di stampa \"%1\" non leggibili: valori predefiniti"_qs.arg(m_nome);
        qCWarning(registroAziende).noquote() << "options" << m_nome << "not parsed";
        MostraMessaggio(messaggio, {mbOk}, TipoMessaggio::Errore);
        SetUltimoErrore(messaggio);
        m_opzioni.clear();
        m_letturaFallita = true;
        trovato = false;
    }
    LeggiOpzioni();
    return trovato;
}

bool TR_Stampe_Opzioni::Salva()
{
    ScriviOpzioni();
    SetUltimoErrore({});
    try {
        const bool esiste = GetDatabase()->Seleziona(SelezionaSet(m_nome)).ContaRighe() == 1;
        SetStato(esiste ? tstrUpdate : tstrInsert);
    } catch (const fb::Error &e) {
        qCWarning(registroAziende).noquote() << "options" << m_nome << "not saved:" << e.messaggio();
        SetUltimoErrore(e.messaggio());
        return false;
    }
    ImpostaChiaviDaColonne();
    return SalvaRecord(this, false, false);
}

const std::array<const char16_t *, TR_Tabsheet_Visita_Medica::NumeroSezioni> TR_Tabsheet_Visita_Medica::Chiavi = {
    u"dati_generali_visita_medica",
    u"rischi_protezioni",
    u"anamnesi_personale",
    u"sostanze_stupefacenti",
    u"esame_obiettivo",
    u"vaccinazioni",
    u"malattie_professionali",
    u"anamnesi_lavorativa",
    u"infortuni_traumi",
    u"anamnesi_patologica_familiare",
    u"programma_sorveglianza_sanitaria",
    u"anamnesi_familiare",
    u"diagnosi_principale",
};

TR_Tabsheet_Visita_Medica::TR_Tabsheet_Visita_Medica(Database *db)
    : TR_Stampe_Opzioni(db)
{
    SetNome(u"TABSHEET VISITA MEDICA"_qs);
}

void TR_Tabsheet_Visita_Medica::LeggiOpzioni()
{
    TR_Stampe_Opzioni::LeggiOpzioni();
    if (GetOpzioni().isEmpty()) {
        // A set never stored starts from the form's own order and is stored at once; not
        // after a failed read, which must not overwrite a stored order.
        for (int i = 0; i < NumeroSezioni; ++i)
            m_posizioni[size_t(i)] = i + 1;
        if (!LetturaFallita() && !Salva())
            qCWarning(registroAziende).noquote()
                << "default order of" << GetNome() << "not stored:" << GetUltimoErrore();
        return;
    }
    for (int i = 0; i < NumeroSezioni; ++i)
        m_posizioni[size_t(i)] = ConvertiStringaIntero(LeggiValore(QString::fromUtf16(Chiavi[size_t(i)])));
}

void TR_Tabsheet_Visita_Medica::ScriviOpzioni()
{
    for (int i = 0; i < NumeroSezioni; ++i)
        ScriviValore(QString::fromUtf16(Chiavi[size_t(i)]), QString::number(m_posizioni[size_t(i)]));
    TR_Stampe_Opzioni::ScriviOpzioni();
}

TR_Tabsheet_Visita_Medica_Periodica::TR_Tabsheet_Visita_Medica_Periodica(Database *db)
    : TR_Tabsheet_Visita_Medica(db)
{
    SetNome(u"TABSHEET VISITA MEDICA PERIODICA"_qs);
}

} // namespace vorkan::records
