#include "app/secondary_windows.h"

#include "app/app_context.h"
#include "copyformat/ui/options_dialog.h"
#include "pickers/ui/color_picker_dialog.h"
#include "pickers/ui/screen_color_picker.h"
#include "webtemplate/ui/template_window.h"

TFTemplate* SecondaryWindows::MakeTemplateWindow(QWidget* parent) const
{
  return new TFTemplate(Context.Session(), Context.CopyMenus(), Context.Project(), Context.Store(),
                        Context.Locations(), parent);
}

TFHex* SecondaryWindows::MakePickerDialog(QWidget* parent) const
{
  auto* dialog = new TFHex(parent);
  QObject::connect(dialog, &TFHex::ColorAccepted, &Context.Session(), &SessionModel::SetMainColor);
  return dialog;
}

TGColor* SecondaryWindows::MakeScreenPicker(QObject* parent) const
{
  auto* picker = new TGColor(nullptr, parent);
  QObject::connect(picker, &TGColor::ColorPicked, &Context.Session(), &SessionModel::SetMainColor);
  return picker;
}

TFOptions* SecondaryWindows::MakeOptions(QWidget* parent) const
{
  return new TFOptions(Context.CopyMenus(), Context.CopyFormatsWriteFolder(), parent);
}
