#include "forms/registry/scrivisopralluogo.h"

#include "core/files/cartelle.h"
#include "records/company/sopralluogo.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace vorkan::forms {

namespace {

ComposizioneSopralluogo &registrata()
{
    static ComposizioneSopralluogo composizione;
    return composizione;
}

// Until the composer is there: the title and the notes, as the composer lays them out.
void sostituto(QTextEdit &editor, const records::TR_Azi_Sopralluogo &sopralluogo, int,
               const OpzioniSopralluogo &opzioni)
{
    QString titolo = core::LeggiTitoloSopralluogo();
    if (titolo.isEmpty())
        titolo = u"SCHEDA INFORMATIVA AZIENDALE"_qs;
    if (opzioni.annoIntestazione && opzioni.anno != 0)
        titolo += u" (ANNO "_qs + QString::number(opzioni.anno) + u')';
    QTextCursor c(editor.document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat carattere;
    carattere.setFontFamilies({u"Verdana"_qs});
    carattere.setFontPointSize(10);
    carattere.setFontWeight(opzioni.risparmioInchiostro ? QFont::Normal : QFont::Bold);
    QTextBlockFormat centrato;
    centrato.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centrato);
    c.insertText(titolo, carattere);
    QTextBlockFormat giustificato;
    giustificato.setAlignment(Qt::AlignJustify);
    c.insertBlock(giustificato);
    c.insertBlock(giustificato);
    c.insertText(sopralluogo.GetNOT_SOP(), carattere);
    QTextCharFormat normale = carattere;
    normale.setFontWeight(QFont::Normal);
    c.insertBlock(giustificato, normale);
}

} // namespace

void RegistraScriviSopralluogo(ComposizioneSopralluogo composizione) { registrata() = std::move(composizione); }

bool ScriviSopralluogoRegistrato() { return bool(registrata()); }

void ScriviSopralluogo(QTextEdit &editor, const records::TR_Azi_Sopralluogo &sopralluogo, int tipoDocumento,
                       const OpzioniSopralluogo &opzioni)
{
    if (const ComposizioneSopralluogo &c = registrata())
        c(editor, sopralluogo, tipoDocumento, opzioni);
    else
        sostituto(editor, sopralluogo, tipoDocumento, opzioni);
}

} // namespace vorkan::forms
