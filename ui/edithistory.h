// Edits larger than a field's own typing, such as the bit fields' whole
// patterns: a field's menu (fieldmenu.h) takes them back with 撤销 and brings
// them again with 重做 where the field has no typing of its own to.
#pragma once

class EditHistory {
public:
    virtual bool canundo() const = 0;
    virtual bool canredo() const = 0;
    virtual bool undo() = 0;
    virtual bool redo() = 0;

protected:
    ~EditHistory() = default;
};
