/*
 * Shows one of four leave-or-join prompts from a fixed table and turns the pressed button into a
 * result code for the caller. Showing a form stores the caller's function and the form number,
 * fills in the texts and buttons, then runs modally. A press comes back through the dialog's
 * clicked signal and looks up the same form again to translate the button's index.
 */
#include "closemeetingalert.h"

#include <logging.h>
#include <modalrun.h>

#include <QPointer>

namespace {

struct AlertForm
{
    const char *heading;
    const char *body;
    QVector<QPair<const char *, int>> buttons; // text, style kind
    // Must hold one entry per button, in the order of buttons: in the host form, index 1 (end for
    // everyone) gives 2 and index 2 (leave) gives 1.
    QVector<int> results;                      // by sign
};

const AlertForm &alertForm(int type)
{
    static const QVector<AlertForm> forms = {
        {QT_TRANSLATE_NOOP("CloseMeetingAlert", "退出会议"),
         QT_TRANSLATE_NOOP("CloseMeetingAlert", "是否确认关闭窗口退出会议？"),
         {{QT_TRANSLATE_NOOP("CloseMeetingAlert", "取消"), 0},
          {QT_TRANSLATE_NOOP("CloseMeetingAlert", "确定"), 2}},
         {0, 1}},
        {QT_TRANSLATE_NOOP("CloseMeetingAlert", "离开会议"),
         QT_TRANSLATE_NOOP("CloseMeetingAlert", "离开会议前，您可以在会控中设置联席主持人继续主持会议"),
         {{QT_TRANSLATE_NOOP("CloseMeetingAlert", "取消"), 0},
          {QT_TRANSLATE_NOOP("CloseMeetingAlert", "结束全体会议"), 0},
          {QT_TRANSLATE_NOOP("CloseMeetingAlert", "离开会议"), 2}},
         {0, 2, 1}},
        {QT_TRANSLATE_NOOP("CloseMeetingAlert", "离开会议"),
         QT_TRANSLATE_NOOP("CloseMeetingAlert", "离开会议前，您可以在会控中设置联席主持人继续主持会议"),
         {{QT_TRANSLATE_NOOP("CloseMeetingAlert", "取消"), 0},
          {QT_TRANSLATE_NOOP("CloseMeetingAlert", "离开会议"), 2}},
         {0, 1}},
        {QT_TRANSLATE_NOOP("CloseMeetingAlert", "加入会议"),
         QT_TRANSLATE_NOOP("CloseMeetingAlert", "您已经在会议中，是否离开当前会议，加入新会议"),
         {{QT_TRANSLATE_NOOP("CloseMeetingAlert", "取消"), 0},
          {QT_TRANSLATE_NOOP("CloseMeetingAlert", "离开会议"), 1}},
         {0, 1}},
    };
    return forms.at(qBound(0, type, forms.size() - 1));
}

} // namespace

CloseMeetingAlert::CloseMeetingAlert(QWidget *parent)
    : OvDialog(0, 0, parent)
{
    setObjectName(QStringLiteral("CloseMeetingAlert"));
    connect(this, &OvDialog::clickedButton, this, &CloseMeetingAlert::btnClickAction);
}

CloseMeetingAlert::~CloseMeetingAlert()
{
    logMessage("UI", 2, "CloseMeetingAlert delloc");
}

void CloseMeetingAlert::showWithType(int type, const std::function<void(int)> &resultFunction)
{
    logMessage("UI", 2, "%s enter", "CloseMeetingAlert::showWithType");
    m_resultFunction = resultFunction;
    // Keeps the clamped number, so type 7 shows and later answers as form 3, and -1 as form 0.
    m_type = qBound(0, type, 3);
    const AlertForm &form = alertForm(m_type);
    setSubTitle(tr(form.heading));
    setMessage(tr(form.body));
    for (const auto &button : form.buttons)
        addButton(tr(button.first), button.second);
    setWindowModality(Qt::ApplicationModal);
    raise();
    adjustSize();
    moveToCenter(nullptr);
    // The answer may release the alert; it is deleted only after the run ended.
    ModalRun::exec(this);
    logMessage("UI", 2, "%s end", "CloseMeetingAlert::showWithType");
}

void CloseMeetingAlert::btnClickAction(int index)
{
    close();
    const QVector<int> &results = alertForm(m_type).results;
    if (m_resultFunction && index >= 0 && index < results.size()) {
        // One answer per form: a second press reaches nobody.
        const auto function = std::move(m_resultFunction);
        // A moved-from std::function has an unspecified value, so this assignment is what makes
        // the test above fail next time.
        m_resultFunction = nullptr;
        // No member is touched after this call, because the function may release the alert.
        function(results.at(index));
    }
}
