# The window's controls and the pictures built into the program.
set(SEGMENTOR_CONTROL_SOURCES
    accessible_controls.cpp accessible_controls.h
    accessible_picture.h
    accessible_readout.h
    accessible_segment.h
    check_box.cpp check_box.h
    message_box.cpp message_box.h
    picture_control.cpp picture_control.h
    qt_design.cpp qt_design.h
    radio_group.cpp radio_group.h
    radio_item.cpp radio_item.h
    readout_label.cpp readout_label.h
    resource_image.cpp resource_image.h
    shape_control.cpp shape_control.h
)
# Drawn by tools/make_resources.py and read at ":/resources/<name>".
set(SEGMENTOR_CONTROL_RESOURCES
    resources/mainicon.png
    resources/picture.bmp
)
